#include "paysandbox/sandbox/Signatures.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "platform/crypto/Aes.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/RandomBytes.h"
#include "platform/crypto/Zlib.h"

namespace holdout::paysandbox {
namespace {

std::vector<RequestParams::Item> Sorted(const RequestParams& params) {
    std::vector<RequestParams::Item> items = params.items();
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return items;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

std::string ChargeServerSignature(const RequestParams& params, bool isGet, const std::string& authKey) {
    std::string input;
    for (const auto& [key, value] : Sorted(params)) {
        if (key == "file") continue;
        if (!input.empty()) input += "&";
        const bool escaped = isGet && key.find("picture") != std::string::npos;
        input += key + "=" + (escaped ? ReplaceAll(value, "&", "%26") : value);
    }
    return Sha1Hex(input + authKey);
}

std::string EnvelopeSignature(const std::string& encrypted, std::int64_t timestamp, const std::string& authKey) {
    return Sha1Hex("encrypted=" + encrypted + "&timestamp=" + std::to_string(timestamp) + authKey);
}

std::optional<std::string> OpenEnvelope(const std::string& encrypted, const std::string& key) {
    const auto stream = Base64Decode(encrypted);
    if (!stream) return std::nullopt;
    const auto cipherText = ZlibDecompress(*stream);
    if (!cipherText.ok()) return std::nullopt;
    const auto ivAndCipher = Base64Decode(ToText(*cipherText.value));
    if (!ivAndCipher || ivAndCipher->size() <= kAesBlockSize) return std::nullopt;
    const Bytes iv(ivAndCipher->begin(), ivAndCipher->begin() + kAesBlockSize);
    const Bytes cipher(ivAndCipher->begin() + kAesBlockSize, ivAndCipher->end());
    const auto plain = AesCbcDecrypt(ToBytes(key), iv, cipher);
    if (!plain.ok()) return std::nullopt;
    return ToText(*plain.value);
}

std::string PayCenterSignature(const RequestParams& params, const std::string& secret) {
    std::string input;
    for (const auto& [key, value] : Sorted(params)) input += Base64Encode(key) + Base64Encode(value) + "&";
    return Md5Hex(input + secret);
}

std::string CompressReply(const std::string& text) {
    const auto stream = ZlibCompress(ToBytes(text));
    return stream.ok() ? Base64Encode(*stream.value) : "";
}

std::string SealHelperScript(const std::string& script, const std::string& secret) {
    static constexpr std::string_view kIvChars = "abcdefghijklmnopqrstuvwxyz0123456789";
    const auto random = RandomBytes(kAesBlockSize);
    if (!random.ok()) return "";
    std::string iv;
    for (std::uint8_t byte : *random.value) iv += kIvChars[byte % kIvChars.size()];
    const auto cipher = AesCbcEncrypt(ToBytes(secret), ToBytes(iv), ToBytes(Base64Encode(script)));
    return cipher.ok() ? iv + "#" + Base64Encode(*cipher.value) : "";
}

bool SameSignature(const std::string& expected, const std::string& given) {
    return expected.size() == given.size() && CRYPTO_memcmp(expected.data(), given.data(), given.size()) == 0;
}

}  // namespace holdout::paysandbox
