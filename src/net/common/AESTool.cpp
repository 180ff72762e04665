/*
 * Runs text through AES and then Base64, and the reverse on the way back. A step that fails ends
 * the call, and the cipher's own error text is handed on unchanged.
 */
#include "net/common/AESTool.h"

#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"

namespace holdout {

CryptoResult<std::string> AESTool::Encrypt(std::string_view text) const {
    auto cipher = AesCbcEncrypt(ToBytes(Key), ToBytes(IV), ToBytes(text));
    if (!cipher.ok()) return CryptoResult<std::string>::Failure(cipher.error);
    return CryptoResult<std::string>::Success(Base64Encode(*cipher.value));
}

CryptoResult<std::string> AESTool::Decipher(std::string_view base64) const {
    auto bytes = Base64Decode(base64);
    // The decoder yields bytes or nothing, so the reason is worded here.
    if (!bytes) return CryptoResult<std::string>::Failure("not Base64");
    auto plain = AesCbcDecrypt(ToBytes(Key), ToBytes(IV), *bytes);
    if (!plain.ok()) return CryptoResult<std::string>::Failure(plain.error);
    return CryptoResult<std::string>::Success(ToText(*plain.value));
}

}  // namespace holdout
