/*
 * Prepares a charge server request's parameters, signature and body. The timestamp has to be in
 * place and the parameters sorted before SignSorted runs, because it signs them in their current
 * order. An encrypted request wraps the finished body in an envelope with a second signature of
 * its own. The keys and the encryption switch are read from ServerSettings at the time of use.
 */
#include "net/gameserver/HttpRequest.h"

#include <cctype>

#include "common/DebugLog.h"
#include "net/common/JsonFields.h"
#include "net/common/LocalClock.h"
#include "net/common/ServerTimeTool.h"
#include "net/config/ServerSettings.h"
#include "net/gameserver/AESUtils.h"
#include "net/gameserver/ZipText.h"
#include "platform/crypto/Digest.h"

namespace holdout {
namespace {

constexpr std::string_view kTimestamp = "timestamp";

std::string RequestLogLine(std::string_view api, std::string_view tail) {
    std::string line(DebugLog::HttpRequest);
    line.append("【Request ").append(api).append("】").append(tail);
    return line;
}

}  // namespace

HttpRequest::HttpRequest(ResultCallback onResult)
    : SignedRequest("HttpRequest GenPostData 错误"), OnResult(std::move(onResult)) {}

// Does two things that belong together: the parameter asks the server to compress, and zip lets
// the client unpack the reply. It must run before signing, since the parameter is signed too.
void HttpRequest::UseGZipCompress() {
    zip = true;
    AddParam("gz_compress", 1);
}

// Marks the request, but GenRawBody encrypts only if the server settings also allow it; otherwise
// the raw body is the plain data.
void HttpRequest::UseEncrypt() {
    isEncrypt = true;
    useRawData = true;
}

void HttpRequest::AddLoginParams(std::string distinctId) {
    AddParam("timezone", crackTimezone());
    AddParam("language", crackCommon + systemLanguage);
    AddParam("distinct_id", std::move(distinctId));
}

// Computed and logged on the first call, then kept for the life of the process, so a later change
// of the device's time zone goes unnoticed.
const std::string& HttpRequest::Timezone() {
    static const std::string timezone = [] {
        std::string hours = LocalClock::OffsetHoursText(LocalClock::UtcOffsetSeconds());
        DebugLog::Log("本地时区 => UTC：" + hours);
        return hours;
    }();
    return timezone;
}

// A timestamp set by the caller survives unless updateTimestamp is on; then it is refreshed, which
// a repeated send needs to carry the current time.
void HttpRequest::AutoTimestampParam() {
    RequestParam* stamp = Params.Find(kTimestamp);
    if (!stamp) {
        AddParam(std::string(kTimestamp), ServerTimeTool::ServerTimeSpanSecondsInt32());
    } else if (updateTimestamp) {
        stamp->value = ServerTimeTool::ServerTimeSpanSecondsInt32();
    }
}

std::int32_t HttpRequest::GetParamTimeStamp() const {
    const RequestParam* stamp = Params.Find(kTimestamp);
    if (!stamp) return ServerTimeTool::ServerTimeSpanSecondsInt32();
    if (auto* v = std::get_if<std::int32_t>(&stamp->value)) return *v;
    if (auto* v = std::get_if<std::int64_t>(&stamp->value)) return static_cast<std::int32_t>(*v);
    // Text is read as a decimal number up to the first other character: "120x" gives 120, and text
    // without leading digits gives 0.
    return static_cast<std::int32_t>(std::strtol(ParamText(stamp->value).c_str(), nullptr, 10));
}

// Joins the pairs with "&" and appends the key with no separator: a=1 and b=2 with key K give
// "a=1&b=2K". The order is taken as given, so the caller must sort first.
std::string HttpRequest::SignatureInput(const RequestParams& sorted, bool isGet, std::string_view authKey) {
    std::string input;
    for (const RequestParam& p : sorted.list()) {
        // Only what the body carries can be signed: a nameless parameter is never sent.
        if (p.key.empty() || p.key == "file" || !HasValue(p.value)) continue;
        std::string value = ParamText(p.value);
        if (isGet && p.key.find("picture") != std::string::npos) value = ReplaceAmpersands(std::move(value));
        if (!input.empty()) input += '&';
        input.append(p.key).append("=").append(value);
    }
    return input.append(authKey);
}

// Has a fixed order, not a sorted list: text X, time 5 and key K give "encrypted=X&timestamp=5K".
std::string HttpRequest::EncryptSignatureInput(std::string_view encrypted, std::int32_t timestamp,
                                               std::string_view authKey) {
    std::string input = "encrypted=";
    return input.append(encrypted).append("&timestamp=").append(std::to_string(timestamp)).append(authKey);
}

const std::string& HttpRequest::SignSorted() {
    // signature keeps the text that was hashed, key included; signatured is the hash that goes
    // out.
    signature = SignatureInput(Params, isGet, ServerSettings::Config().authKey);
    signatured = Sha1Hex(signature);
    if (needLog >= 1) DebugLog::Log(RequestLogLine(api, DebugLog::End));
    return signatured;
}

// Upper-case, unlike the signatures, which keep the digits as Sha1Hex returns them. The unsigned
// char cast is needed because toupper is undefined for negative values.
std::string HttpRequest::Hash(std::string_view text) {
    std::string hex = Sha1Hex(text);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return hex;
}

void HttpRequest::AddFormParts(FormBody& form) const {
    // The file travels outside the signature, as SignatureInput skips the key "file".
    if (fileData) form.file = *fileData;
}

std::string HttpRequest::GenEncryptSignature(std::string_view encrypted, std::int32_t timestamp) {
    encryptSignature = EncryptSignatureInput(encrypted, timestamp, ServerSettings::Config().authKey);
    encryptSignatured = Sha1Hex(encryptSignature);
    if (needLog >= 1) DebugLog::Log(RequestLogLine(api, "EncryptSignature"));
    return encryptSignatured;
}

std::string HttpRequest::GenEncryptEnvelope() {
    Bytes plain = GenPostByteData();
    // A failed cipher still sends the envelope, with nothing in it; the server answers that.
    std::string cipherText = AESUtils::AESEncrypt(ServerSettings::Config().messageEncryptKey, plain).value_or("");
    // Compression comes after encryption, and the signature covers this final text, so the
    // receiver has to check, unpack and decrypt in that order.
    std::string encrypted = HelperFuncs::ZipCompress(cipherText);
    // Read once and used for both the envelope and its signature; two readings could differ by a
    // second and the signature would not match.
    std::int32_t timestamp = GetParamTimeStamp();
    Json envelope = Json::object();
    envelope["encrypted"] = encrypted;
    envelope["timestamp"] = timestamp;
    envelope[std::string(SignatureName)] = GenEncryptSignature(encrypted, timestamp);
    return JsonText(envelope);
}

Bytes HttpRequest::GenRawBody() {
    // Both switches must be on: the global setting and this request's own flag.
    if (ServerSettings::Config().isOpenMessageEncrypt && isEncrypt) return ToBytes(GenEncryptEnvelope());
    return GenPostByteData();
}

}  // namespace holdout
