#pragma once
// Message digests (OpenSSL EVP) as lower-case hex: SHA-1 (40 digits) and MD5 (32 digits).
// Both are the servers' signature formats, not a choice of ours; nothing here hashes passwords.

#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace holdout {

std::string Sha1Hex(std::string_view data);
std::string Md5Hex(std::string_view data);
std::string HexLower(const Bytes& bytes);

}  // namespace holdout
