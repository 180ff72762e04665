/*
 * Turns one HTTP request into one reply. The path is looked up in the routes, the gate admits or
 * refuses the request, and the route's handler builds an ApiReply that becomes JSON text for the
 * wire. Routes that create orders run their handler through sentForms_, which is keyed by
 * signature and is given NotFollowedUp to judge a remembered reply. Each wire reply also carries a
 * short note, kept apart from the body.
 */
#include "paysandbox/sandbox/ChargeServerApi.h"

#include "paysandbox/sandbox/Signatures.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {
namespace {

std::string ReplyText(const ApiReply& reply) {
    nlohmann::ordered_json json = {{"code", reply.code},
                                   {"time", WallClock::NowSeconds()},
                                   {"message", reply.code == ApiReply::kSucc ? "ok" : ""},
                                   {"error", reply.error}};
    // A reply without data leaves the member out instead of writing null.
    if (!reply.data.is_null()) json["data"] = reply.data;
    return JsonText(json);
}

std::string Note(const ApiReply& reply) {
    std::string note = " code=" + std::to_string(reply.code);
    if (!reply.error.empty()) note += " (" + reply.error + ")";
    return note;
}

WireReply ToWire(const std::string& text, bool compress, const std::string& note, int httpStatus = 200) {
    if (compress) return {httpStatus, CompressReply(text), "text/plain", note + " zipped"};
    return {httpStatus, text, "application/json", note};
}

WireReply ToWire(const ApiReply& reply, int httpStatus = 200) {
    return ToWire(ReplyText(reply), false, Note(reply), httpStatus);
}

}  // namespace

// The game sends a form again unchanged when its reply was lost, and may send the same form for
// a second purchase within the same second; only the second has done something with its order.
bool ChargeServerApi::NotFollowedUp(const std::string& reply) const {
    // Parsing with exceptions off turns bad text into a discarded value, which is not an object,
    // so it ends in the same branch as a reply without data.
    const auto json = nlohmann::ordered_json::parse(reply, nullptr, false);
    const auto data = json.is_object() ? json.value("data", nlohmann::ordered_json()) : nlohmann::ordered_json();
    if (!data.is_object()) return true;  // a refusal: nothing was made
    // Data without an order_id is looked up by its app_order_id. When no order is found the result
    // is false, so that reply does not count as untouched.
    const auto order = data.contains("order_id") ? context_.orders.FindByOrderId(data.value("order_id", ""))
                                                 : context_.orders.FindByAppOrderId(data.value("app_order_id", ""));
    return order && !order->followedUp;
}

// The gate keeps a reference to the settings inside the context, so the context must outlive this
// object.
ChargeServerApi::ChargeServerApi(SandboxContext& context) : context_(context), gate_(context.settings) {
    RegisterChargeHandlers(routes_);
    RegisterRelayHandlers(routes_);
    RegisterKycHandlers(routes_);
}

WireReply ChargeServerApi::Answer(const std::string& api, const httplib::Request& request) {
    const ChargeRoute* route = routes_.Find(api);
    // The path is looked up before the gate runs, so an unknown one gets 404 whatever its
    // signature. Refusals and handler failures go out with status 200 and show only in the result
    // code.
    if (!route) return ToWire(ApiReply::Fail(ApiReply::kServerError, "unknown api"), 404);
    const GateResult admitted = gate_.Admit(request);
    if (admitted.refusal) return ToWire(*admitted.refusal);
    // Read from admitted parameters only, so a gate refusal is plain JSON even when compression
    // was asked for.
    const bool compress = admitted.params.Get("gz_compress") == "1";
    const std::string envelope = admitted.encrypted ? " envelope" : "";
    std::string note;
    // Sets the note as a side effect; the Fresh case below reads it once Run has returned.
    auto handle = [&] {
        const ApiReply reply = route->handler(api, admitted.params, context_);
        note = Note(reply);
        return ReplyText(reply);
    };
    if (!route->createsOrder) return ToWire(handle(), compress, note + envelope);

    const std::int64_t now = WallClock::NowSeconds();
    const auto outcome = sentForms_.Run(admitted.signature, admitted.params.Fingerprint() + std::to_string(admitted.timestamp), now,
                                        ReplayExpiry(admitted.timestamp, now, context_.settings.timestampWindowSeconds), handle,
                                        [this](const std::string& reply) { return NotFollowedUp(reply); });
    switch (outcome.verdict) {
        case ReplayLedger::Verdict::Fresh: return ToWire(outcome.reply, compress, note + envelope);
        case ReplayLedger::Verdict::Replay: return ToWire(outcome.reply, compress, " form sent again" + envelope);
        case ReplayLedger::Verdict::Conflict: return ToWire(ApiReply::Fail(ApiReply::kSignError, "signature reused"));
        // Full leaves the switch for the failure reply below it.
        case ReplayLedger::Verdict::Full: break;
    }
    return ToWire(ApiReply::Fail(ApiReply::kServerError, "too many orders within the timestamp window"));
}

}  // namespace holdout::paysandbox
