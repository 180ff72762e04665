// The identity check: every level is already verified in the sandbox.

#include "paysandbox/sandbox/ChargeServerRoutes.h"

namespace holdout::paysandbox {
namespace {

// Sent as "status" by each identity call, and by Submit as "kyc_status" too.
constexpr int kVerified = 1;

ApiReply Status(const std::string&, const ReceivedParams& params, SandboxContext&) {
    return ApiReply::Ok({{"status", kVerified}, {"kyc_level", params.Get("kyc_level")}});
}

ApiReply Token(const std::string&, const ReceivedParams& params, SandboxContext&) {
    // The token is derived from the level alone, so nothing has to be stored: level 2 gives
    // "sandbox-kyc-2" on each call.
    return ApiReply::Ok({{"status", kVerified}, {"token", "sandbox-kyc-" + params.Get("kyc_level")}});
}

ApiReply Info(const std::string&, const ReceivedParams& params, SandboxContext&) {
    // Must be built the same way as in Token, or the two calls would disagree about one level.
    return ApiReply::Ok({{"token", "sandbox-kyc-" + params.Get("kyc_level")},
                         {"kyc_level", params.Get("kyc_level")},
                         {"status", kVerified},
                         {"need_kyc", 0},
                         {"reward_bonus", 0},
                         {"kyc_type", 0},
                         {"kyc_source", 0},
                         {"is_artificial", false}});
}

ApiReply Reward(const std::string&, const ReceivedParams&, SandboxContext&) {
    return ApiReply::Ok({{"status", kVerified}, {"reward_bonus", 0}});
}

// Reads none of the submitted values and keeps none, so a later Status answers the same whether or
// not Submit came first.
ApiReply Submit(const std::string&, const ReceivedParams&, SandboxContext&) {
    return ApiReply::Ok({{"status", kVerified}, {"kyc_status", kVerified}});
}

}  // namespace

// The paths are relative, and the handlers share one signature, which is why some leave parameters
// unnamed.
void RegisterKycHandlers(ChargeServerRoutes& routes) {
    routes.Add("kyc/status", Status);
    routes.Add("kyc/token", Token);
    routes.Add("kyc/info", Info);
    routes.Add("kyc/reward", Reward);
    routes.Add("kyc/submit", Submit);
}

}  // namespace holdout::paysandbox
