#pragma once
// Card numbers never reach a test's output: failures show them with every digit masked, which
// still shows their grouping.

#include <string>

namespace holdout::testing {

inline std::string Masked(std::string text) {
    for (char& c : text)
        if (c >= '0' && c <= '9') c = '#';
    return text;
}

// Public test numbers (no real card has them): Luhn-valid, 16 and 13 digits.
inline const std::string kTestVisa16 = "4111111111111111";
inline const std::string kTestVisa13 = "4222222222222";

}  // namespace holdout::testing
