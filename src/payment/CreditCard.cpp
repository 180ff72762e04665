/*
 * Checks and names card numbers by their digits alone, and scrambles text through a fixed
 * character permutation. The functions are independent of each other and keep no state. The brand
 * lookups do not validate: they look at the leading characters only, so the checksum has to be
 * asked for separately.
 */
#include "payment/CreditCard.h"

#include "common/HelperFuncs.h"

namespace holdout {
namespace {

// The scramble's own alphabet order, and its map i -> (kMultiplier * i + kAddend) mod 64; the
// multiplier is odd, so the map is a permutation.
constexpr std::string_view kScrambleAlphabet = "Qw3Er5Ty7Ui9Op1As2Df4Gh6Jk8Lz0XcVbNm+/qWeRtYuIoPaSdFgHjKlZxCvBnM";
constexpr int kMultiplier = 37;
constexpr int kAddend = 23;

bool StartsWithAny(std::string_view number, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (number.starts_with(p)) return true;
    return false;
}

}  // namespace

bool CreditCard::IsLuhnValid(std::string_view number) {
    int sum = 0;
    bool doubled = false;
    for (auto it = number.rbegin(); it != number.rend(); ++it) {
        if (*it < '0' || *it > '9') return false;
        int digit = *it - '0';
        // Taking 9 from a two-digit result equals adding its digits. For "75" the 5 counts as it
        // is, the 7 becomes 14 and then 5, and the sum of 10 is valid.
        if (doubled) digit = digit * 2 >= 10 ? digit * 2 - 9 : digit * 2;
        sum += digit;
        doubled = !doubled;
    }
    return sum % 10 == 0;
}

std::string CreditCard::GetBINName(std::string_view number) {
    if (number.size() < 2) return "";
    // The two-digit prefixes must be tested before the first digit: 63, 67 and 62 would otherwise
    // end as "Discover" in the switch.
    if (StartsWithAny(number, {"50", "58", "63", "67"})) return "Maestro";
    if (StartsWithAny(number, {"51", "52", "53", "54", "55", "37"})) return "Master";
    if (number.starts_with("35")) return "JCB";
    if (number.starts_with("62")) return "Unionpay";
    switch (number[0]) {
        case '4':
            return "Visa";
        case '6':
            return "Discover";
        case '7':
            return "Gasoline";
        default:
            return "";
    }
}

int CreditCard::GetBINNameIdx(std::string_view number) {
    // Coarser than GetBINName: 50 and 51 both give 1, while numbers starting with 35, 6 or 7 have
    // a name there but no index here.
    if (number.size() < 2) return -1;
    if (number.starts_with("37")) return 2;
    if (number[0] == '5') return 1;
    if (number[0] == '4') return 0;
    return -1;
}

std::string CreditCard::Encrypt(std::string_view text) {
    std::string out = HelperFuncs::StringToBase64String(text);
    for (char& c : out) {
        std::size_t i = kScrambleAlphabet.find(c);
        if (i == std::string_view::npos) continue;  // the "=" padding
        // Index 0, "Q", moves to 23, which is "6"; index 2, "3", gives 97, wraps to 33 and becomes
        // "b". Changing the alphabet or either constant changes the output for the same text.
        c = kScrambleAlphabet[(kMultiplier * i + kAddend) % 64];
    }
    return out;
}

}  // namespace holdout
