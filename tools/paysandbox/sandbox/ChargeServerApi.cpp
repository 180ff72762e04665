#include "paysandbox/sandbox/ChargeServerApi.h"

#include "paysandbox/sandbox/Signatures.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {
namespace {

WireReply ToWire(const ApiReply& reply, bool compress, int httpStatus = 200) {
    nlohmann::ordered_json json = {{"code", reply.code},
                                   {"time", WallClock::NowSeconds()},
                                   {"message", reply.code == ApiReply::kSucc ? "ok" : ""},
                                   {"error", reply.error}};
    if (!reply.data.is_null()) json["data"] = reply.data;
    const std::string text = json.dump();
    std::string note = " code=" + std::to_string(reply.code);
    if (!reply.error.empty()) note += " (" + reply.error + ")";
    if (compress) return {httpStatus, CompressReply(text), "text/plain", note + " zipped"};
    return {httpStatus, text, "application/json", note};
}

}  // namespace

ChargeServerApi::ChargeServerApi(SandboxContext& context) : context_(context), gate_(context.settings) {
    RegisterChargeHandlers(routes_);
    RegisterRelayHandlers(routes_);
    RegisterKycHandlers(routes_);
}

WireReply ChargeServerApi::Answer(const std::string& api, const httplib::Request& request) {
    const ChargeHandler* handler = routes_.Find(api);
    if (!handler) return ToWire(ApiReply::Fail(ApiReply::kServerError, "unknown api"), false, 404);
    const GateResult admitted = gate_.Admit(request);
    if (admitted.refusal) return ToWire(*admitted.refusal, false);
    const bool compress = admitted.params.Get("gz_compress") == "1";
    WireReply reply = ToWire((*handler)(api, admitted.params, context_), compress);
    if (admitted.encrypted) reply.note += " envelope";
    return reply;
}

}  // namespace holdout::paysandbox
