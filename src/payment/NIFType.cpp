/*
 * Turns an input mode into the function that the control runs on a typed character. Two builders
 * wrap the plain rules of InputChars: Keep for rules that need the character alone, KeepInText for
 * those that also need the current text. The resulting filters hold nothing but function pointers,
 * so they can outlive whoever asked for them.
 */
#include "payment/NIFType.h"

#include "payment/InputChars.h"

namespace holdout {
namespace {

using namespace HelperFuncs;

char32_t Lower(char32_t c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }
char32_t Upper(char32_t c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; }

// The rule sees the character as typed and the change comes after it: for Email, "A" passes
// IsEmailChar and goes in as "a". The position is ignored, so a character is judged alike anywhere
// in the text.
InputField::Validator Keep(bool (*rule)(char32_t), char32_t (*change)(char32_t) = nullptr) {
    return [rule, change](const std::string&, int, char32_t c) -> char32_t {
        if (!rule(c)) return 0;
        return change ? change(c) : c;
    };
}

// `text` is what the field holds before the character goes in, which is how a second "." in "3."
// is refused.
InputField::Validator KeepInText(bool (*rule)(std::string_view, char32_t)) {
    return [rule](const std::string& text, int, char32_t c) -> char32_t { return rule(text, c) ? c : 0; };
}

}  // namespace

InputField::Validator CharacterFilterOf(NIFType mode) {
    switch (mode) {
        case NIFType::Email:
            return Keep(IsEmailChar, Lower);
        case NIFType::CardNumber:
            return Keep(IsCardNumberChar);
        case NIFType::CreditDate:
            return Keep(IsCardDateChar);
        case NIFType::EnName:
            return Keep(IsEnNameChar);
        case NIFType::CVC:
        case NIFType::Numbers:
            return Keep(IsNumberChar);
        case NIFType::Cash:
            return KeepInText(IsCashChar);
        case NIFType::CashNoMark:
            return KeepInText(IsCashCharNoMark);
        case NIFType::InviteCode:
            return Keep(IsLetterNumberChar, Upper);
        case NIFType::PhoneNumber:
            return Keep(IsPhoneNumberChar);
        case NIFType::ZipCode:
            return Keep(IsLetterNumberChar);
        case NIFType::CountryCode:
            return Keep(IsCountryCodeChar);
        case NIFType::State:
            return Keep(IsStateChar);
        case NIFType::City:
            return Keep(IsCityChar);
        case NIFType::Null:
        case NIFType::MMDDYYYY:
        case NIFType::Password:
        case NIFType::ZipCodeUS:
            return {};
    }
    // Reached just for a number that is no listed mode, such as a cast one; it too gets no filter.
    return {};
}

}  // namespace holdout
