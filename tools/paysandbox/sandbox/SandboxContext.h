#pragma once
// What the handlers share: the settings, the order book, the switches a test sets and the
// addresses the checkout pages are served from.

#include <string>

#include "paysandbox/sandbox/LaunchStepSwitch.h"
#include "paysandbox/sandbox/OrderBook.h"
#include "paysandbox/sandbox/SandboxSettings.h"
#include "paysandbox/sandbox/SandboxSwitches.h"

namespace holdout::paysandbox {

struct SandboxContext {
    const SandboxSettings& settings;
    OrderBook& orders;
    LaunchStepSwitch& cardStep;
    LaunchStepSwitch& paypalStep;
    SandboxSwitches& switches;
    // Both known once the server is bound: "http://HOST:PORT", and the same server under its
    // second loopback host name, where the redirect switch sends the checkout pages.
    std::string baseUrl;
    std::string secondHostUrl;
};

}  // namespace holdout::paysandbox
