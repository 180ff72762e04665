#pragma once
// The pay center under "/api/v1": checks the app key, the signature, the timestamp, the nonce
// and that the values are text, for every request before its handler runs. A nonce is an
// idempotency key for as long as its timestamp is accepted (ReplayLedger).

#include <cstdint>
#include <map>
#include <string>

#include "paysandbox/sandbox/ReplayLedger.h"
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
    // Why the request must not be handled, or nothing; takes down its accepted timestamp.
    std::optional<PayCenterReply> Refusal(const ReceivedParams& params, const std::string& signature,
                                          std::int64_t now, std::int64_t& timestamp) const;

    SandboxContext& context_;
    std::map<std::string, PayCenterHandler> handlers_;
    ReplayLedger nonces_;
};

}  // namespace holdout::paysandbox
