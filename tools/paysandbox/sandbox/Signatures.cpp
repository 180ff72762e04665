/*
 * Computes the signatures that requests are compared with, opens encrypted envelopes and packs
 * replies. Both parameter signatures pass through SortedForSigning and differ in the signature
 * text and the digest. Failures of decoding, compression or encryption come back as an empty
 * optional or an empty string.
 */
#include "paysandbox/sandbox/Signatures.h"

#include <openssl/crypto.h>

#include "net/common/AESTool.h"
#include "net/gameserver/HttpRequest.h"
#include "net/paycenter/PayCenterRequest.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/Zlib.h"

namespace holdout::paysandbox {
namespace {

// The game's own parameter list, sorted as its signing code expects it.
RequestParams SortedForSigning(const ReceivedParams& params) {
    RequestParams sorted;
    for (const auto& [key, value] : params.items()) sorted.Add(key, value);
    sorted.SortByKey();
    return sorted;
}

}  // namespace

std::string ChargeServerSignature(const ReceivedParams& params, bool isGet, const std::string& authKey) {
    return Sha1Hex(HttpRequest::SignatureInput(SortedForSigning(params), isGet, authKey));
}

// Signs the encrypted text as it arrived, so an envelope can be checked without being opened.
std::string EnvelopeSignature(const std::string& encrypted, std::int32_t timestamp, const std::string& authKey) {
    return Sha1Hex(HttpRequest::EncryptSignatureInput(encrypted, timestamp, authKey));
}

// Undoes the layers from the outside in: Base64, zlib, Base64 again, then AES-CBC. A failure at
// any layer ends the work with nothing.
std::optional<std::string> OpenEnvelope(const std::string& encrypted, const std::string& key) {
    const auto stream = Base64Decode(encrypted);
    if (!stream) return std::nullopt;
    const auto cipherText = ZlibDecompress(*stream);
    if (!cipherText.ok()) return std::nullopt;
    const auto ivAndCipher = Base64Decode(ToText(*cipherText.value));
    // At least one byte must follow the IV; this also keeps the iterator arithmetic below within
    // the buffer.
    if (!ivAndCipher || ivAndCipher->size() <= kAesBlockSize) return std::nullopt;
    const Bytes iv(ivAndCipher->begin(), ivAndCipher->begin() + kAesBlockSize);
    const Bytes cipher(ivAndCipher->begin() + kAesBlockSize, ivAndCipher->end());
    const auto plain = AesCbcDecrypt(ToBytes(key), iv, cipher);
    if (!plain.ok()) return std::nullopt;
    return ToText(*plain.value);
}

std::string PayCenterSignature(const ReceivedParams& params, const std::string& secret) {
    return Md5Hex(PayCenterRequest::SignatureInput(SortedForSigning(params), secret));
}

// Like the game's ZipCompress, but without its log line: replies are built on the server's
// worker threads, and the game's log belongs to the main thread.
std::string CompressReply(const std::string& text) {
    const auto stream = ZlibCompress(ToBytes(text));
    // An empty string stands for failed compression, so callers can't tell the cause from the
    // result.
    return stream.ok() ? Base64Encode(*stream.value) : "";
}

// The IV is new for each call and travels in front of the "#", since the receiver needs it to
// decrypt. A failed encryption gives an empty string.
std::string SealHelperScript(const std::string& script, const std::string& secret) {
    const std::string iv = PayCenterRequest::CreateNoncestr();  // 16 characters, as the IV must be
    const auto cipher = AESTool(secret, iv).Encrypt(Base64Encode(script));
    return cipher.ok() ? iv + "#" + *cipher.value : "";
}

bool SameSignature(const std::string& expected, const std::string& given) {
    // The sizes must match first because CRYPTO_memcmp reads the same number of bytes from both.
    // The comparison is exact, so upper-case hex digits do not match lower-case ones.
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

}  // namespace holdout::paysandbox
