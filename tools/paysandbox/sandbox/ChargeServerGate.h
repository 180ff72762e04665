#pragma once
// The charge server's door: reads a request's parameters in whichever form it came (GET query,
// URL-encoded or multipart form, JSON body, encrypted envelope) and checks its signature, its
// timestamp and that its values are text. Anything that fails is refused before a handler sees
// it: code 1099 for the signature or the timestamp.

#include <cstdint>
#include <optional>
#include <string>

#include "net/common/JsonFields.h"
#include "paysandbox/sandbox/ApiReply.h"
#include "paysandbox/sandbox/ReceivedParams.h"
#include "paysandbox/sandbox/SandboxSettings.h"

namespace httplib {
struct Request;
}

namespace holdout::paysandbox {

struct GateResult {
    ReceivedParams params;
    std::optional<ApiReply> refusal;  // set when the request must not be handled
    bool encrypted = false;
    std::string signature;       // as sent; a form sent again carries the same one
    std::int64_t timestamp = 0;  // the accepted "timestamp", seconds since 1970
};

class ChargeServerGate {
public:
    explicit ChargeServerGate(const SandboxSettings& settings) : settings_(settings) {}
    GateResult Admit(const httplib::Request& request) const;

private:
    GateResult ReadJson(const std::string& body) const;
    GateResult OpenEnvelopeBody(const Json& envelope) const;
    // Why `result` must be refused, or nothing; takes down its accepted timestamp.
    std::optional<ApiReply> Check(GateResult& result, bool isGet) const;

    const SandboxSettings& settings_;
};

// The request's timestamp when it is a whole number within `windowSeconds` of `now`; with a
// window of 0 every request passes, as stamped now when its timestamp is not a number.
std::optional<std::int64_t> AcceptedTimestamp(const ReceivedParams& params, int windowSeconds, std::int64_t now);

}  // namespace holdout::paysandbox
