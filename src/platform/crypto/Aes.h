#pragma once
// AES in CBC mode with PKCS#7 padding (OpenSSL EVP). The key length picks AES-128, -192 or -256;
// the IV is one 16-byte block.

#include "platform/crypto/Bytes.h"
#include "platform/crypto/CryptoResult.h"

namespace holdout {

constexpr std::size_t kAesBlockSize = 16;

bool IsAesKeyLength(std::size_t bytes);
CryptoResult<Bytes> AesCbcEncrypt(const Bytes& key, const Bytes& iv, const Bytes& plain);
CryptoResult<Bytes> AesCbcDecrypt(const Bytes& key, const Bytes& iv, const Bytes& cipher);

}  // namespace holdout
