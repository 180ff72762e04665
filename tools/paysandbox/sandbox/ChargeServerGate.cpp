#include "paysandbox/sandbox/ChargeServerGate.h"

#include <httplib.h>

#include <cstdint>
#include <cstdlib>

#include "paysandbox/sandbox/Signatures.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {
namespace {

constexpr const char* kSignatureName = "signature";

ApiReply SignRefusal(const std::string& why) { return ApiReply::Fail(ApiReply::kSignError, why); }

// Form fields, query parameters or multipart parts; the "file" part is not signed.
ReceivedParams FieldsOf(const httplib::Request& request, std::string& signature) {
    ReceivedParams params;
    auto take = [&](const std::string& key, const std::string& value) {
        if (key == kSignatureName) signature = value;
        else if (key != "file") params.Add(key, value);
    };
    for (const auto& [key, value] : request.params) take(key, value);
    for (const auto& [key, part] : request.files) take(key, part.content);
    return params;
}

// The envelope's timestamp is the game's 32-bit server time.
bool IsInt32(const nlohmann::json& value) {
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= INT32_MIN && number <= INT32_MAX;
}

std::string TextOf(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

GateResult ChargeServerGate::Admit(const httplib::Request& request) const {
    const bool isGet = request.method == "GET";
    if (!isGet && request.get_header_value("Content-Type").rfind("application/json", 0) == 0)
        return ReadJson(request.body);
    std::string signature;
    GateResult result{FieldsOf(request, signature), std::nullopt, false};
    result.refusal = Check(result.params, signature, isGet);
    return result;
}

GateResult ChargeServerGate::ReadJson(const std::string& body) const {
    const auto json = nlohmann::json::parse(body, nullptr, false);
    if (!json.is_object()) return {{}, ApiReply::Fail(ApiReply::kServerError, "body is not a JSON object"), false};
    if (json.contains("encrypted")) return OpenEnvelopeBody(json);
    GateResult result;
    std::string signature;
    for (const auto& [key, value] : json.items()) {
        if (key == kSignatureName) signature = TextOf(value);
        else result.params.Add(key, TextOf(value));
    }
    result.refusal = Check(result.params, signature, false);
    return result;
}

GateResult ChargeServerGate::OpenEnvelopeBody(const nlohmann::json& envelope) const {
    const SandboxKeys& keys = settings_.keys;
    if (!keys.isOpenMessageEncrypt)
        return {{}, ApiReply::Fail(ApiReply::kServerError, "encrypted envelope while encryption is off"), true};
    const std::string encrypted = TextOf(envelope.value("encrypted", nlohmann::json("")));
    const auto timestamp = envelope.value("timestamp", nlohmann::json(0));
    const std::string signature = TextOf(envelope.value(kSignatureName, nlohmann::json("")));
    if (!IsInt32(timestamp) ||
        !SameSignature(EnvelopeSignature(encrypted, timestamp.get<std::int32_t>(), keys.authKey), signature))
        return {{}, SignRefusal("envelope signature mismatch"), true};
    const auto plain = OpenEnvelope(encrypted, keys.messageEncryptKey);
    if (!plain) return {{}, SignRefusal("envelope does not decrypt"), true};
    GateResult inner = ReadJson(*plain);
    inner.encrypted = true;
    return inner;
}

std::optional<ApiReply> ChargeServerGate::Check(const ReceivedParams& params, const std::string& signature,
                                                bool isGet) const {
    if (!SameSignature(ChargeServerSignature(params, isGet, settings_.keys.authKey), signature))
        return SignRefusal("signature mismatch");
    if (!TimestampAccepted(params, settings_.timestampWindowSeconds))
        return SignRefusal("timestamp missing or outside the accepted window");
    return std::nullopt;
}

bool TimestampAccepted(const ReceivedParams& params, int windowSeconds) {
    if (windowSeconds <= 0) return true;
    const auto text = params.Find("timestamp");
    if (!text || text->empty()) return false;
    char* end = nullptr;
    const long long timestamp = std::strtoll(text->c_str(), &end, 10);
    if (*end != '\0') return false;
    return std::llabs(timestamp - WallClock::NowSeconds()) <= windowSeconds;
}

}  // namespace holdout::paysandbox
