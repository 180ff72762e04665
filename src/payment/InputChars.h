#pragma once
// The character rules of the payment forms' fields and the e-mail address form. "Letter" is an
// ASCII letter, "digit" 0 to 9; nothing else counts as either.

#include <string_view>

namespace holdout::HelperFuncs {

bool IsLetterChar(char32_t c);
bool IsNumberChar(char32_t c);
bool IsLetterNumberChar(char32_t c);
// Letters, digits, ".", "@", "_" and "-".
bool IsEmailChar(char32_t c);
bool IsCardNumberChar(char32_t c);  // digits and space
bool IsCardDateChar(char32_t c);    // digits and "/"
bool IsEnNameChar(char32_t c);      // letters
bool IsPhoneNumberChar(char32_t c);  // digits and "+"
bool IsCountryCodeChar(char32_t c);  // letters
bool IsStateChar(char32_t c);        // letters and space
bool IsCityChar(char32_t c);         // letters and space
// Digits; one "." and one "$" in the whole `text`.
bool IsCashChar(std::string_view text, char32_t c);
// Digits; one "." in the whole `text`.
bool IsCashCharNoMark(std::string_view text, char32_t c);

// local@label.tld or local@label.tld.cc: a local part of letters, digits, "-", "_" and "."; a
// single domain label of lower-case letters and digits; a top-level part of 2 or 3 lower-case
// letters, optionally followed by "." and 2 more. Callers lower-case the address first.
bool IsEmailString(std::string_view address);

}  // namespace holdout::HelperFuncs
