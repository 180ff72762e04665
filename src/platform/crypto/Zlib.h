#pragma once
// zlib streams (RFC 1950: header, deflate, Adler-32 trailer). Inflating stops at `maxOutput`
// bytes so that a small hostile reply cannot expand into gigabytes.

#include "platform/crypto/Bytes.h"
#include "platform/crypto/CryptoResult.h"

namespace holdout {

constexpr std::size_t kZlibDefaultMaxOutput = 16u << 20;  // 16 MiB: far above any reply we expect

CryptoResult<Bytes> ZlibCompress(const Bytes& data);
CryptoResult<Bytes> ZlibDecompress(const Bytes& stream, std::size_t maxOutput = kZlibDefaultMaxOutput);

}  // namespace holdout
