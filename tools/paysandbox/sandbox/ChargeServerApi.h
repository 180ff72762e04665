#pragma once
// The game's charge server under "/api": signed requests in every body form, replies with a
// result code, compressed when the request asks with "gz_compress". A form that creates an
// order, sent again within its timestamp window before anything was done with that order, is
// the same request: it gets the first reply.

#include "paysandbox/sandbox/ChargeServerGate.h"
#include "paysandbox/sandbox/ChargeServerRoutes.h"
#include "paysandbox/sandbox/ReplayLedger.h"
#include "paysandbox/sandbox/WireReply.h"

namespace holdout::paysandbox {

class ChargeServerApi {
public:
    explicit ChargeServerApi(SandboxContext& context);
    // `api` is the path below "/api/", e.g. "charge/create/".
    WireReply Answer(const std::string& api, const httplib::Request& request);

private:
    // Whether the order a remembered reply names is untouched since it was made.
    bool NotFollowedUp(const std::string& reply) const;

    SandboxContext& context_;
    ChargeServerGate gate_;
    ChargeServerRoutes routes_;
    ReplayLedger sentForms_;  // by signature
};

}  // namespace holdout::paysandbox
