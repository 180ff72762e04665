/*
 * Brings each kind of request down to one list of parameters plus a signature, then puts it
 * through the same Check. Admit picks the reader: FieldsOf for queries and forms, ReadJson for
 * JSON bodies. An envelope is verified and decrypted, and its plaintext goes back into ReadJson
 * like a body of its own. The outcome travels in GateResult, where a set refusal means the
 * parameters must not be used.
 */
#include "paysandbox/sandbox/ChargeServerGate.h"

#include <httplib.h>

#include <charconv>
#include <cstdint>
#include <utility>

#include "paysandbox/sandbox/RequestLimits.h"
#include "paysandbox/sandbox/Signatures.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {
namespace {

constexpr const char* kSignatureName = "signature";

ApiReply SignRefusal(const std::string& why) { return ApiReply::Fail(ApiReply::kSignError, why); }

GateResult Refused(ApiReply refusal, bool encrypted = false) { return {{}, std::move(refusal), encrypted, "", 0}; }

// Form fields, query parameters or multipart parts; the "file" part is not signed.
ReceivedParams FieldsOf(const httplib::Request& request, std::string& signature) {
    ReceivedParams params;
    auto take = [&](const std::string& key, const std::string& value) {
        // The signature is set aside because it is compared with one computed over the other
        // parameters. If it is sent more than once, the last one taken wins, and multipart parts
        // are taken after the plain fields.
        if (key == kSignatureName) signature = value;
        else if (key != "file") params.Add(key, value);
    };
    for (const auto& [key, value] : request.params) take(key, value);
    for (const auto& [key, part] : request.files) take(key, part.content);
    return params;
}

// The envelope's timestamp is the game's 32-bit server time.
bool IsInt32(const Json& value) {
    if (!value.is_number_integer()) return false;
    // Unsigned values are compared as unsigned first: 18446744073709551615 read as int64 would
    // become -1 and pass. 2147483647 is accepted and 2147483648 is not.
    return value.is_number_unsigned() ? value.get<std::uint64_t>() <= INT32_MAX
                                      : std::in_range<std::int32_t>(value.get<std::int64_t>());
}

// Bodies are shallow (RequestLimits), so writing a member out is cheap.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : JsonText(value); }

}  // namespace

GateResult ChargeServerGate::Admit(const httplib::Request& request) const {
    const bool isGet = request.method == "GET";
    // Only the start of the header is compared, so "application/json; charset=utf-8" counts too. A
    // GET is read from its parameters whatever its content type says.
    if (!isGet && request.get_header_value("Content-Type").rfind("application/json", 0) == 0)
        return ReadJson(request.body);
    GateResult result;
    result.params = FieldsOf(request, result.signature);
    result.refusal = Check(result, isGet);
    return result;
}

GateResult ChargeServerGate::ReadJson(const std::string& body) const {
    std::string why;
    const auto json = ParseBoundedJson(body, kRequestJsonLimits, why);
    if (!json || !json->is_object())
        return Refused(ApiReply::Fail(ApiReply::kServerError, "body is not a JSON object of parameters"));
    // An "encrypted" member makes the whole body an envelope; besides it only the timestamp and
    // the signature are read, and other outer members are ignored.
    if (json->contains("encrypted")) return OpenEnvelopeBody(*json);
    GateResult result;
    for (const auto& [key, value] : json->items()) {
        if (key == kSignatureName) result.signature = TextOf(value);
        else result.params.Add(key, TextOf(value));
    }
    result.refusal = Check(result, false);
    return result;
}

GateResult ChargeServerGate::OpenEnvelopeBody(const Json& envelope) const {
    const SandboxKeys& keys = settings_.keys;
    if (!keys.isOpenMessageEncrypt)
        return Refused(ApiReply::Fail(ApiReply::kServerError, "encrypted envelope while encryption is off"), true);
    const std::string encrypted = TextOf(envelope.value("encrypted", Json("")));
    const auto timestamp = envelope.value("timestamp", Json(0));
    const std::string signature = TextOf(envelope.value(kSignatureName, Json("")));
    // IsInt32 must come first, since reading a string or an object as an integer would throw. A
    // missing timestamp counts as 0 and goes on to the signature comparison, which comes before
    // any decryption.
    if (!IsInt32(timestamp) ||
        !SameSignature(EnvelopeSignature(encrypted, timestamp.get<std::int32_t>(), keys.authKey), signature))
        return Refused(SignRefusal("envelope signature mismatch"), true);
    const auto plain = OpenEnvelope(encrypted, keys.messageEncryptKey);
    if (!plain) return Refused(SignRefusal("envelope does not decrypt"), true);
    // The plaintext needs a valid signature and timestamp of its own, as ReadJson checks it like
    // an unencrypted body.
    GateResult inner = ReadJson(*plain);
    inner.encrypted = true;
    return inner;
}

// The signature is checked before the timestamp, and the timestamp before the text encoding, so a
// request with several faults reports the first in that order. Bad text gets kCommonError instead
// of the signing code.
std::optional<ApiReply> ChargeServerGate::Check(GateResult& result, bool isGet) const {
    if (!SameSignature(ChargeServerSignature(result.params, isGet, settings_.keys.authKey), result.signature))
        return SignRefusal("signature mismatch");
    const auto timestamp =
        AcceptedTimestamp(result.params, settings_.timestampWindowSeconds, WallClock::NowSeconds());
    if (!timestamp) return SignRefusal("timestamp missing or outside the accepted window");
    result.timestamp = *timestamp;
    if (auto notText = result.params.NotUtf8()) return ApiReply::Fail(ApiReply::kCommonError, *notText);
    return std::nullopt;
}

std::optional<std::int64_t> AcceptedTimestamp(const ReceivedParams& params, int windowSeconds, std::int64_t now) {
    const std::string text = params.Get("timestamp");
    std::int64_t timestamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), timestamp);
    // The whole text must be digits, with at most a leading minus: "12x" stops early, and an empty
    // or too large number sets an error.
    const bool number = !text.empty() && error == std::errc() && end == text.data() + text.size();
    // A negative window switches the check off just as 0 does. Otherwise both ends are included:
    // with now 1000 and a window of 300, 700 and 1300 pass while 699 and 1301 do not.
    if (windowSeconds <= 0) return number ? timestamp : now;
    // Compared without a difference, which would overflow for timestamps near the int64 ends.
    if (!number || timestamp < now - windowSeconds || timestamp > now + windowSeconds) return std::nullopt;
    return timestamp;
}

}  // namespace holdout::paysandbox
