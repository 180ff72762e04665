#pragma once
// The game's charge server under "/api": signed requests in every body form, replies with a
// result code, compressed when the request asks with "gz_compress".

#include "paysandbox/sandbox/ChargeServerGate.h"
#include "paysandbox/sandbox/ChargeServerRoutes.h"
#include "paysandbox/sandbox/WireReply.h"

namespace holdout::paysandbox {

class ChargeServerApi {
public:
    explicit ChargeServerApi(SandboxContext& context);
    // `api` is the path below "/api/", e.g. "charge/create/".
    WireReply Answer(const std::string& api, const httplib::Request& request);

private:
    SandboxContext& context_;
    ChargeServerGate gate_;
    ChargeServerRoutes routes_;
};

}  // namespace holdout::paysandbox
