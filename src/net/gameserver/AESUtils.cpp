/*
 * Encrypts data under a new random IV and returns IV and cipher text together as Base64. Either
 * step failing logs its error and yields nothing.
 */
#include "net/gameserver/AESUtils.h"

#include "common/DebugLog.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/RandomBytes.h"

namespace holdout::AESUtils {

std::optional<std::string> AESEncrypt(std::string_view key, const Bytes& data) {
    auto iv = RandomBytes(kAesBlockSize);
    if (!iv.ok()) {
        DebugLog::LogError("AESEncrypt: " + iv.error);
        return std::nullopt;
    }
    auto cipher = AesCbcEncrypt(ToBytes(key), *iv.value, data);
    if (!cipher.ok()) {
        DebugLog::LogError("AESEncrypt: " + cipher.error);
        return std::nullopt;
    }
    // The IV goes in front so the receiver can split it off: 5 bytes of data pad to 16, plus 16 of
    // IV, giving 44 Base64 characters.
    Bytes out = std::move(*iv.value);
    out.insert(out.end(), cipher.value->begin(), cipher.value->end());
    return Base64Encode(out);
}

std::optional<std::string> AESEncrypt(std::string_view key, std::string_view data) { return AESEncrypt(key, ToBytes(data)); }

}  // namespace holdout::AESUtils
