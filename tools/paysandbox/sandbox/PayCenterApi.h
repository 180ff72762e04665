#pragma once
// The pay center under "/api/v1": checks the app key, the signature, the timestamp and the nonce
// of every request before its handler runs. A nonce is an idempotency key (NonceLedger).

#include <map>
#include <string>

#include "paysandbox/sandbox/NonceLedger.h"
#include "paysandbox/sandbox/PayCenterHandlers.h"
#include "paysandbox/sandbox/WireReply.h"

namespace httplib {
struct Request;
}

namespace holdout::paysandbox {

class PayCenterApi {
public:
    explicit PayCenterApi(SandboxContext& context) : context_(context), handlers_(PayCenterHandlers()) {}
    // `api` is the path below "/api/v1/", e.g. "payments/paypal".
    WireReply Answer(const std::string& api, const httplib::Request& request);

private:
    std::optional<PayCenterReply> Refusal(const ReceivedParams& params, const std::string& signature) const;

    SandboxContext& context_;
    std::map<std::string, PayCenterHandler> handlers_;
    NonceLedger nonces_;
};

}  // namespace holdout::paysandbox
