#pragma once
// The charge server's door: reads a request's parameters in whichever form it came (GET query,
// URL-encoded or multipart form, JSON body, encrypted envelope) and checks its signature and
// timestamp. Anything that fails is refused with code 1099 before a handler sees it.

#include <optional>
#include <string>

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
};

class ChargeServerGate {
public:
    explicit ChargeServerGate(const SandboxSettings& settings) : settings_(settings) {}
    GateResult Admit(const httplib::Request& request) const;

private:
    GateResult ReadJson(const std::string& body) const;
    GateResult OpenEnvelopeBody(const nlohmann::json& envelope) const;
    std::optional<ApiReply> Check(const ReceivedParams& params, const std::string& signature, bool isGet) const;

    const SandboxSettings& settings_;
};

// A timestamp parameter within `windowSeconds` of now (any timestamp when the window is 0).
bool TimestampAccepted(const ReceivedParams& params, int windowSeconds);

}  // namespace holdout::paysandbox
