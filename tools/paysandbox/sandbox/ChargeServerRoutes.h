#pragma once
// The charge server's handlers by API path ("charge/mall"). A handler group registers itself
// here; a path prefix serves a family of paths ("charge/create/" + method). A route that creates
// an order answers a form sent again with its first reply (ChargeServerApi): the game resends a
// form unchanged when the reply was lost, and must not get a second order for it.

#include <functional>
#include <map>
#include <string>

#include "paysandbox/sandbox/ApiReply.h"
#include "paysandbox/sandbox/ReceivedParams.h"
#include "paysandbox/sandbox/SandboxContext.h"

namespace holdout::paysandbox {

using ChargeHandler = std::function<ApiReply(const std::string& api, const ReceivedParams&, SandboxContext&)>;

inline constexpr bool kCreatesOrder = true;

struct ChargeRoute {
    ChargeHandler handler;
    bool createsOrder = false;
};

class ChargeServerRoutes {
public:
    void Add(const std::string& api, ChargeHandler handler, bool createsOrder = false) {
        exact_[api] = {std::move(handler), createsOrder};
    }
    void AddPrefix(const std::string& prefix, ChargeHandler handler, bool createsOrder = false) {
        prefixes_[prefix] = {std::move(handler), createsOrder};
    }
    // The route of `api`: an exact path first, else the longest matching prefix; null when none.
    const ChargeRoute* Find(const std::string& api) const;

private:
    std::map<std::string, ChargeRoute> exact_;
    std::map<std::string, ChargeRoute> prefixes_;
};

void RegisterChargeHandlers(ChargeServerRoutes& routes);
void RegisterRelayHandlers(ChargeServerRoutes& routes);
void RegisterKycHandlers(ChargeServerRoutes& routes);

}  // namespace holdout::paysandbox
