#include "store/CoinText.h"

namespace holdout {

std::string CoinText(long long coins) {
    // Through unsigned: the lowest long long has no positive counterpart.
    unsigned long long magnitude = coins < 0 ? 0ULL - static_cast<unsigned long long>(coins) : static_cast<unsigned long long>(coins);
    std::string digits = std::to_string(magnitude);
    std::string text = coins < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

}  // namespace holdout
