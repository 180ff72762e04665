#pragma once
// Card-number checks: the Luhn checksum, the card brand by the leading digits, and a scrambled
// Base64 form of a text. None of them keeps or logs the number.

#include <string>
#include <string_view>

namespace holdout {

class CreditCard {
public:
    // Digits only; every second digit from the right doubled (less 9 from 10 up), the sum a
    // multiple of 10. Empty is valid (callers require a length first); any non-digit is not.
    static bool IsLuhnValid(std::string_view number);
    // "Maestro", "Master", "JCB", "Unionpay", "Visa", "Discover", "Gasoline" or "" (unknown, or
    // fewer than 2 characters).
    static std::string GetBINName(std::string_view number);
    // 0 for a number starting with 4, 1 with 5, 2 with 37; -1 otherwise and below 2 characters.
    static int GetBINNameIdx(std::string_view number);
    // Base64 of the text's UTF-8 bytes with every character but the padding scrambled: the same
    // length and padding, a different text for every different input.
    static std::string Encrypt(std::string_view text);
};

}  // namespace holdout
