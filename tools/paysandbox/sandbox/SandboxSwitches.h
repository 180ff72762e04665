#pragma once
// How the checkout pages and the charge server's order creation behave, as a test switches it
// over the admin endpoint. Handlers read a copy per request; every switch starts off.

#include <mutex>

namespace holdout::paysandbox {

struct Switches {
    // A checkout page reached by any host name but the second one answers 302 to the same page
    // on the second host name ("localhost" for 127.0.0.1), as a provider's hop between domains.
    bool redirect = false;
    int pageDelayMs = 0;     // a checkout page answers this much later
    bool neverLand = false;  // Pay leads to a page that stays pending, off every end fragment
    // Charge-server orders are created in a risk period that ends this many seconds later.
    int chargeRiskSeconds = 0;
};

class SandboxSwitches {
public:
    Switches Get() const {
        std::lock_guard lock(mutex_);
        return switches_;
    }
    // Applies `change` to the switches under the lock, so two admin requests never mix.
    template <typename Change>
    void Update(Change change) {
        std::lock_guard lock(mutex_);
        change(switches_);
    }

private:
    mutable std::mutex mutex_;
    Switches switches_;
};

}  // namespace holdout::paysandbox
