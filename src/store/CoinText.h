#pragma once
// The coin balance as the screens show it after the store added to it: thousands grouped with
// commas, no decimals ("1,234,567"); and the call that has them show it.

#include <string>

#include "platform/core/Event.h"

namespace holdout {

std::string CoinText(long long coins);

// Raised once coins were credited and saved: each screen that shows the balance (the loadout,
// the coin store) refreshes its text while it lives.
struct CoinTexts {
    static inline Event<> Refresh;
};

}  // namespace holdout
