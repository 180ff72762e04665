#pragma once
// The envelope cipher: AES-CBC/PKCS#7 under a fresh random IV, written as Base64 of IV + cipher.

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace holdout::AESUtils {

// Nothing (and an error line) when the key is not 16, 24 or 32 bytes or the cipher fails.
std::optional<std::string> AESEncrypt(std::string_view key, const Bytes& data);
std::optional<std::string> AESEncrypt(std::string_view key, std::string_view data);

}  // namespace holdout::AESUtils
