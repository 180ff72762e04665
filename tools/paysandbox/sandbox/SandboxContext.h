#pragma once
// What the API handlers share: the settings, the order book, the card-step switch and the
// address the checkout pages are served from.

#include <string>

#include "paysandbox/sandbox/CardStepSwitch.h"
#include "paysandbox/sandbox/OrderBook.h"
#include "paysandbox/sandbox/SandboxSettings.h"

namespace holdout::paysandbox {

struct SandboxContext {
    const SandboxSettings& settings;
    OrderBook& orders;
    CardStepSwitch& cardStep;
    std::string baseUrl;  // "http://HOST:PORT", known once the server is bound
};

}  // namespace holdout::paysandbox
