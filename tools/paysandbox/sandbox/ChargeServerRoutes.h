#pragma once
// The charge server's handlers by API path ("charge/mall"). A handler group registers itself
// here; a path prefix serves a family of paths ("charge/create/" + method).

#include <functional>
#include <map>
#include <string>

#include "paysandbox/sandbox/ApiReply.h"
#include "paysandbox/sandbox/ReceivedParams.h"
#include "paysandbox/sandbox/SandboxContext.h"

namespace holdout::paysandbox {

using ChargeHandler = std::function<ApiReply(const std::string& api, const ReceivedParams&, SandboxContext&)>;

class ChargeServerRoutes {
public:
    void Add(const std::string& api, ChargeHandler handler) { exact_[api] = std::move(handler); }
    void AddPrefix(const std::string& prefix, ChargeHandler handler) { prefixes_[prefix] = std::move(handler); }
    // The handler of `api`: an exact path first, else the longest matching prefix; null when none.
    const ChargeHandler* Find(const std::string& api) const;

private:
    std::map<std::string, ChargeHandler> exact_;
    std::map<std::string, ChargeHandler> prefixes_;
};

void RegisterChargeHandlers(ChargeServerRoutes& routes);
void RegisterRelayHandlers(ChargeServerRoutes& routes);
void RegisterKycHandlers(ChargeServerRoutes& routes);

}  // namespace holdout::paysandbox
