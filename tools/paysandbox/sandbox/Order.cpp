/*
 * Converts plain numbers and text to order values, refusing what does not fit: 9 becomes
 * PayCancel, 6 gives nothing.
 */
#include "paysandbox/sandbox/Order.h"

#include <cstdlib>

namespace holdout::paysandbox {

std::optional<QueryOrderState> OrderStateFromInt(int value) {
    switch (value) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 9: return static_cast<QueryOrderState>(value);
        default: return std::nullopt;
    }
}

double Order::AmountValue() const {
    char* end = nullptr;
    const double value = std::strtod(amount.c_str(), &end);
    // The whole text must parse: "12.50" gives 12.5, while "12.5x" and "" give 0.
    return end != amount.c_str() && *end == '\0' ? value : 0.0;
}

}  // namespace holdout::paysandbox
