#pragma once
// Cryptographically strong random bytes (OpenSSL's RAND), for IVs and keys.

#include "platform/crypto/Bytes.h"
#include "platform/crypto/CryptoResult.h"

namespace holdout {

CryptoResult<Bytes> RandomBytes(std::size_t count);

}  // namespace holdout
