#pragma once
// AES-CBC/PKCS#7 with a fixed key and IV given as text (their UTF-8 bytes: a 16, 24 or 32-byte
// key, a 16-byte IV), over Base64 text. The pay center's helper scripts come this way.

#include <string>
#include <string_view>

#include "platform/crypto/CryptoResult.h"

namespace holdout {

class AESTool {
public:
    AESTool(std::string key, std::string iv) : Key(std::move(key)), IV(std::move(iv)) {}

    // Base64 of the cipher of the text's UTF-8 bytes.
    CryptoResult<std::string> Encrypt(std::string_view text) const;
    // The text back; fails on a bad key or IV length, bad Base64 or bad padding.
    CryptoResult<std::string> Decipher(std::string_view base64) const;

    std::string Key;
    std::string IV;
};

}  // namespace holdout
