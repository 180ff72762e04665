/*
 * Checks three static functions of CreditCard on plain strings, with no form or scene: the Luhn
 * check of a number, the brand looked up from its leading digits, and the scrambled Base64 text
 * made from it. Each test runs a table of inputs through its function, and the cases share no
 * state. A Luhn failure prints its number masked.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/HelperFuncs.h"
#include "payment/CardNumberText.h"
#include "payment/CreditCard.h"

namespace holdout::testing {
namespace {

TEST(CreditCard, LuhnTakesTheDigitsOfPublicTestNumbersAndRefusesTheRest) {
    struct Case {
        std::string number;
        bool valid;
    };
    // In 79927398713 every second digit from the right is doubled, with 9 taken off results above
    // 9. The sum is 70, a multiple of ten; ending in 0 instead it is 67 and fails. An empty text
    // counts as valid, so a caller has to check the length itself. Spaces and dashes are refused,
    // not skipped.
    for (const Case& c : {Case{kTestVisa16, true}, Case{kTestVisa13, true}, Case{"5555555555554444", true},
                          Case{"378282246310005", true}, Case{"6011111111111117", true}, Case{"79927398713", true},
                          Case{"", true}, Case{"0", true}, Case{"4111111111111112", false},
                          Case{"79927398710", false}, Case{"1234567812345678", false}, Case{"4111-1111-1111-1111", false},
                          Case{"4111 1111 1111 1111", false}}) {
        EXPECT_EQ(CreditCard::IsLuhnValid(c.number), c.valid) << Masked(c.number);
    }
}

TEST(CreditCard, BrandNamesFollowTheLeadingDigits) {
    struct Case {
        const char* prefix;
        const char* name;
        int idx;
    };
    // Name and index are separate answers: "62" has a name but the index -1, while "56" has the
    // index 1 but no name. With fewer than two digits there is neither, even for "4".
    for (Case c : {Case{"41", "Visa", 0}, Case{"62", "Unionpay", -1}, Case{"37", "Master", 2}, Case{"50", "Maestro", 1},
                   Case{"58", "Maestro", 1}, Case{"63", "Maestro", -1}, Case{"67", "Maestro", -1},
                   Case{"51", "Master", 1}, Case{"55", "Master", 1}, Case{"56", "", 1}, Case{"35", "JCB", -1},
                   Case{"60", "Discover", -1}, Case{"70", "Gasoline", -1}, Case{"12", "", -1}, Case{"4", "", -1},
                   Case{"", "", -1}}) {
        EXPECT_EQ(CreditCard::GetBINName(c.prefix), c.name) << c.prefix;
        EXPECT_EQ(CreditCard::GetBINNameIdx(c.prefix), c.idx) << c.prefix;
    }
}

// The scramble has no fixed character, so every Base64 character changes; the padding stays.
TEST(CreditCard, TheScrambledFormIsBase64OfTheSameShapeWithEveryCharacterChanged) {
    std::set<std::string> seen;
    // The texts cover both lengths of padding: "a" encodes to "YQ==" and "ab" to "YWI=". The third
    // number differs from the first in a single digit.
    for (const std::string& text : {kTestVisa16, kTestVisa13, std::string("4111111111111121"), std::string("a"),
                                    std::string("ab"), std::string("\xC3\xA9t\xC3\xA9")}) {
        std::string plain = HelperFuncs::StringToBase64String(text), scrambled = CreditCard::Encrypt(text);
        ASSERT_EQ(scrambled.size(), plain.size());
        for (std::size_t i = 0; i < plain.size(); ++i) {
            bool padding = plain[i] == '=';
            EXPECT_EQ(scrambled[i] == '=', padding) << "position " << i;
            EXPECT_EQ(scrambled[i] == plain[i], padding) << "position " << i;
        }
        // insert reports false for a text already in the set, so two inputs that scramble to the
        // same result fail here.
        EXPECT_TRUE(seen.insert(scrambled).second);
    }
}

}  // namespace
}  // namespace holdout::testing
