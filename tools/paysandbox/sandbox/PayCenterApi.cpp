/*
 * Checks a pay-center request and runs its handler at most once per accepted nonce. Answer finds
 * the handler, separates the signature from the other parameters and asks Refusal for a reason to
 * stop. Only then does the nonce ledger get the handler to run, and its verdict picks the reply.
 * Refusals travel as plain JSON with HTTP status 200, their error code inside the body; an unknown
 * path is the exception, with 404.
 */
#include "paysandbox/sandbox/PayCenterApi.h"

#include <httplib.h>

#include "paysandbox/sandbox/ChargeServerGate.h"
#include "paysandbox/sandbox/Signatures.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {
namespace {

std::string Note(const PayCenterReply& reply) {
    std::string note = " status=" + std::to_string(reply.status);
    if (reply.status != 1) note += " (" + reply.errorMsg + ")";
    return note;
}

WireReply ToWire(const std::string& json, bool compress, const std::string& note) {
    if (compress) return {200, CompressReply(json), "text/plain", note + " zipped"};
    return {200, json, "application/json", note};
}

WireReply ToWire(const PayCenterReply& reply) { return ToWire(reply.ToJson(), false, Note(reply)); }

}  // namespace

WireReply PayCenterApi::Answer(const std::string& api, const httplib::Request& request) {
    auto handler = handlers_.find(api);
    if (handler == handlers_.end()) {
        WireReply unknown = ToWire(PayCenterReply::Fail(PayCenterReply::kNotFound, "unknown api"));
        unknown.status = 404;
        return unknown;
    }
    ReceivedParams params;
    std::string signature;
    for (const auto& [key, value] : request.params) {
        // The signature is kept out of params because it is compared with one computed over
        // params.
        if (key == "signature") signature = value;
        else params.Add(key, value);
    }
    // One clock reading serves the timestamp check and the nonce's expiry, so the two cannot
    // disagree at the edge of the window.
    const std::int64_t now = WallClock::NowSeconds();
    std::int64_t timestamp = 0;
    if (auto refusal = Refusal(params, signature, now, timestamp)) return ToWire(*refusal);

    // Filled only when the ledger calls the lambda. A replay leaves it at its defaults, which is
    // why that case logs its own note instead of Note(handled).
    PayCenterReply handled;
    const auto outcome = nonces_.Run(
        params.Get("nonce"), params.Fingerprint(), now,
        ReplayExpiry(timestamp, now, context_.settings.timestampWindowSeconds), [&] {
            handled = handler->second(params, context_);
            return handled.ToJson();
        });
    // Applied after the ledger, which stores the uncompressed JSON.
    const bool compress = params.Get("gz_compress") == "1";
    switch (outcome.verdict) {
        case ReplayLedger::Verdict::Conflict:
            return ToWire(PayCenterReply::Fail(PayCenterReply::kConflict, "nonce already used with other parameters"));
        case ReplayLedger::Verdict::Full:
            return ToWire(PayCenterReply::Fail(PayCenterReply::kTooMany, "too many nonces within the timestamp window"));
        case ReplayLedger::Verdict::Replay:
            return ToWire(outcome.reply, compress, " nonce replayed");
        case ReplayLedger::Verdict::Fresh: break;
    }
    return ToWire(outcome.reply, compress, Note(handled));
}

std::optional<PayCenterReply> PayCenterApi::Refusal(const ReceivedParams& params, const std::string& signature,
                                                    std::int64_t now, std::int64_t& timestamp) const {
    const SandboxKeys& keys = context_.settings.keys;
    if (params.Get("app_key") != keys.payCenterAppKey) return PayCenterReply::Fail(PayCenterReply::kUnauthorised, "unknown app_key");
    // Comes before the timestamp and nonce checks, so those judge only values the signature
    // covers.
    if (!SameSignature(PayCenterSignature(params, keys.payCenterAppSecret), signature))
        return PayCenterReply::Fail(PayCenterReply::kUnauthorised, "signature mismatch");
    const auto accepted = AcceptedTimestamp(params, context_.settings.timestampWindowSeconds, now);
    if (!accepted) return PayCenterReply::Fail(PayCenterReply::kExpired, "timestamp missing or outside the accepted window");
    timestamp = *accepted;
    if (params.Get("nonce").empty()) return PayCenterReply::Fail(PayCenterReply::kBadRequest, "missing nonce");
    // Handlers echo values into JSON, which has to be UTF-8, so other bytes are refused before an
    // order can be created.
    if (auto notText = params.NotUtf8()) return PayCenterReply::Fail(PayCenterReply::kBadRequest, *notText);
    return std::nullopt;
}

}  // namespace holdout::paysandbox
