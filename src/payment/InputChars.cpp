/*
 * Pure tests on characters and strings, with no state, in two groups. The public character rules
 * judge one typed character, and the cash rules also look at the text already there. The e-mail
 * form is judged as a whole: the address is split at its first "@" and the domain at its dots, and
 * each piece goes through a small local rule.
 */
#include "payment/InputChars.h"

namespace holdout::HelperFuncs {
namespace {

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A byte outside ASCII fails even where char is signed: negative values widen to huge char32_t
// values, beyond both letter ranges.
bool IsLocalChar(char c) { return IsLetterChar(c) || IsDigit(c) || c == '-' || c == '_' || c == '.'; }
bool IsLabelChar(char c) { return IsLower(c) || IsDigit(c); }

// True for an empty part, so a caller that needs at least one character must test that itself, as
// IsEmailString does with at == 0 and dot == 0.
bool AllOf(std::string_view part, bool (*rule)(char)) {
    for (char c : part)
        if (!rule(c)) return false;
    return true;
}

bool LowerLetters(std::string_view part, std::size_t min, std::size_t max) {
    return part.size() >= min && part.size() <= max && AllOf(part, IsLower);
}

}  // namespace

bool IsLetterChar(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsNumberChar(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLetterNumberChar(char32_t c) { return IsLetterChar(c) || IsNumberChar(c); }
bool IsEmailChar(char32_t c) { return IsLetterNumberChar(c) || c == '.' || c == '@' || c == '_' || c == '-'; }
bool IsCardNumberChar(char32_t c) { return IsNumberChar(c) || c == ' '; }
bool IsCardDateChar(char32_t c) { return IsNumberChar(c) || c == '/'; }
bool IsEnNameChar(char32_t c) { return IsLetterChar(c); }
bool IsPhoneNumberChar(char32_t c) { return IsNumberChar(c) || c == '+'; }
bool IsCountryCodeChar(char32_t c) { return IsLetterChar(c); }
bool IsStateChar(char32_t c) { return IsLetterChar(c) || c == ' '; }
bool IsCityChar(char32_t c) { return IsLetterChar(c) || c == ' '; }

bool IsCashChar(std::string_view text, char32_t c) {
    // The mark is taken at any position as long as the text has none yet: "12.5" refuses another
    // "." but still takes a "$".
    if (c == '.' || c == '$') return text.find(static_cast<char>(c)) == std::string_view::npos;
    return IsNumberChar(c);
}

bool IsCashCharNoMark(std::string_view text, char32_t c) {
    if (c == '.') return text.find('.') == std::string_view::npos;
    return IsNumberChar(c);
}

bool IsEmailString(std::string_view address) {
    std::size_t at = address.find('@');
    if (at == std::string_view::npos || at == 0) return false;
    // The split is at the first "@", so a second one lands in the domain, where neither the label
    // rule nor LowerLetters lets it pass.
    std::string_view local = address.substr(0, at), domain = address.substr(at + 1);
    if (!AllOf(local, IsLocalChar)) return false;
    std::size_t dot = domain.find('.');
    if (dot == std::string_view::npos || dot == 0 || !AllOf(domain.substr(0, dot), IsLabelChar)) return false;
    std::string_view top = domain.substr(dot + 1);
    std::size_t country = top.find('.');
    if (country == std::string_view::npos) return LowerLetters(top, 2, 3);
    // For "co.uk" the dot is at 2, so "co" must be 2 or 3 letters and "uk" exactly 2. A further
    // dot stays in the last piece and fails there.
    return LowerLetters(top.substr(0, country), 2, 3) && LowerLetters(top.substr(country + 1), 2, 2);
}

}  // namespace holdout::HelperFuncs
