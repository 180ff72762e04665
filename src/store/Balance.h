#pragma once
// Adding to a stored balance ("Money", "Gems"): a sum past the largest int stays at the largest,
// so a rich profile never wraps round to a debt.

#include <limits>

namespace holdout {

inline int AddToBalance(int balance, int amount) {
    long long sum = static_cast<long long>(balance) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace holdout
