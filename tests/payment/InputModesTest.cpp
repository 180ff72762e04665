/*
 * Types into single input fields and checks what each mode makes of the text. Plain modes drop
 * unwanted characters and some change the case; card numbers and expiry dates are also rewritten
 * with spaces or a slash while the player types. Two rules run through the later tests: a deletion
 * is left as it is until the next character arrives, and the caret ends up behind what was typed,
 * also when the rewriting added characters.
 */
#include <gtest/gtest.h>

#include "payment/CardFieldFixture.h"
#include "payment/CardNumberText.h"
#include "payment/CreditCard.h"

namespace holdout::testing {
namespace {

using InputModes = CardFieldFixture;

TEST_F(InputModes, EachModeKeepsOnlyItsCharactersAndChangesSomeCase) {
    struct Case {
        NIFType mode;
        const char* typed;
        const char* kept;
    };
    // Some modes limit how often a character may come. Cash keeps the first dot and the first
    // dollar sign, so "1.2.3$4$" becomes "1.23$4"; CashNoMark keeps one dot and no sign. ZipCodeUS
    // stops after five digits. PhoneNumber keeps the plus that Numbers drops, and State keeps the
    // space between words.
    for (Case c : {Case{NIFType::Email, "Ab.C@X_y-Z!# 9", "ab.c@x_y-z9"}, Case{NIFType::EnName, "Ann-Marie O'1", "AnnMarieO"},
                   Case{NIFType::CVC, "12a 3", "123"}, Case{NIFType::Numbers, "1a2+3", "123"},
                   Case{NIFType::Cash, "1.2.3$4$", "1.23$4"}, Case{NIFType::CashNoMark, "1.2$3.", "1.23"},
                   Case{NIFType::InviteCode, "ab1-Cd", "AB1CD"}, Case{NIFType::PhoneNumber, "+1 (555)", "+1555"},
                   Case{NIFType::ZipCode, "ab 12-C", "ab12C"}, Case{NIFType::ZipCodeUS, "12a34567", "12345"},
                   Case{NIFType::CountryCode, "u s1", "us"}, Case{NIFType::State, "New York1", "New York"},
                   Case{NIFType::City, "St. Paul", "St Paul"}, Case{NIFType::Null, "a!\xC3\xA9", "a!\xC3\xA9"},
                   Case{NIFType::MMDDYYYY, "12/31/2030x", "12/31/2030x"}, Case{NIFType::Password, "p\xC3\xA4 ss", "p\xC3\xA4 ss"}}) {
        auto field = Field(c.mode);
        Type(*field, c.typed);
        EXPECT_EQ(field->Value(), c.kept) << static_cast<int>(c.mode) << " typed " << c.typed;
    }
}

TEST_F(InputModes, ANewModeReplacesTheEarlierFilter) {
    auto field = Field(NIFType::EnName);
    Type(*field, "Ann1");
    // The second Init leaves the text already there: "Ann" stays although Numbers allows no
    // letters. Had the old filter remained as well, the 2 would be dropped along with the b.
    field->Init(NIFType::Numbers);
    Type(*field, "b2");
    EXPECT_EQ(field->Value(), "Ann2");
    EXPECT_EQ(field->Mode, NIFType::Numbers);
}

TEST_F(InputModes, CardNumbersGroupInFoursWithTheCaretBehindWhatWasTyped) {
    auto field = Field(NIFType::CardNumber);
    Type(*field, "12345678");
    EXPECT_EQ(field->Value(), "1234 5678 ");
    // Eight digits and two spaces, the second one already waiting for the next group.
    EXPECT_EQ(field->inputField->caretPosition(), 10);
    // Home and two steps right put the caret behind "12". The 9 goes in there and every later
    // digit moves on by one: 129345678 is grouped as "1293 4567 8", with the caret behind the 9.
    events->KeyDown(Key::Home);
    events->KeyDown(Key::Right);
    events->KeyDown(Key::Right);
    events->TextInput("9");
    EXPECT_EQ(field->Value(), "1293 4567 8");
    EXPECT_EQ(field->inputField->caretPosition(), 3);
}

TEST_F(InputModes, DeletingIsNotRegroupedButTheNextDigitIs) {
    auto field = Field(NIFType::CardNumber);
    Type(*field, "1234");
    ASSERT_EQ(field->Value(), "1234 ");
    // Removes only the space. If deletions were regrouped, the space would come straight back and
    // the player could not delete past it.
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(field->Value(), "1234");
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(field->Value(), "123");
    events->TextInput("4");
    EXPECT_EQ(field->Value(), "1234 ");
    events->TextInput(" ");  // a typed space is taken up in the grouping
    EXPECT_EQ(field->Value(), "1234 ");
    EXPECT_EQ(field->inputField->caretPosition(), 5);
}

TEST_F(InputModes, AWrittenCardNumberIsGroupedAndReadBackWithoutSpaces) {
    auto field = Field(NIFType::CardNumber);
    field->Value(kTestVisa16);
    // Twenty characters: sixteen digits and a space behind each of the four groups. ToCardNumber
    // takes the spaces out again, and the scrambled form below is made from the bare digits.
    EXPECT_TRUE(field->Value() == "4111 1111 1111 1111 ") << Masked(field->Value());
    EXPECT_TRUE(field->ToCardNumber() == kTestVisa16) << Masked(field->ToCardNumber());
    EXPECT_TRUE(field->CheckCardNumber(true));
    EXPECT_EQ(field->Base64Number(), CreditCard::Encrypt(kTestVisa16));
}

TEST_F(InputModes, ExpiryDatesTakeTheirSlashAndKeepTheMonthBelowThirteen) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    // No month begins with 5, so "5" becomes "05/" at once, while "0" has to wait for a second
    // digit. In "13" the 3 is refused because it would make month 13. A slash completes "1" to
    // "01/" but does nothing after "0" or in an empty field.
    for (Case c : {Case{"5", "05/"}, Case{"13", "1"}, Case{"122030", "12/2030"}, Case{"1230", "12/30"},
                   Case{"10", "10/"}, Case{"19", "1"}, Case{"0", "0"}, Case{"1/", "01/"}, Case{"0/", "0"},
                   Case{"/", ""}, Case{"a1", "1"}}) {
        // A new field for each case, so that no text is left over from the one before.
        auto field = Field(NIFType::CreditDate);
        Type(*field, c.typed);
        EXPECT_EQ(field->Value(), c.shown) << "typed " << c.typed;
        EXPECT_EQ(field->inputField->caretPosition(), static_cast<int>(field->Value().size())) << "typed " << c.typed;
    }
}

TEST_F(InputModes, AfterDeletingTheSlashTheNextDigitBringsItBack) {
    auto field = Field(NIFType::CreditDate);
    Type(*field, "12");
    ASSERT_EQ(field->Value(), "12/");
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(field->Value(), "12");  // a deletion is left alone
    // Two digits already fill the month, so the slash goes in ahead of the third: "12" and "3"
    // give "12/3".
    events->TextInput("3");
    EXPECT_EQ(field->Value(), "12/3");
    // Three deletions take "12/3" to "12/", "12" and "1". The month rule still holds after them,
    // so the 3 that follows is refused.
    events->KeyDown(Key::Backspace);
    events->KeyDown(Key::Backspace);
    events->KeyDown(Key::Backspace);
    EXPECT_EQ(field->Value(), "1");
    events->TextInput("3");
    EXPECT_EQ(field->Value(), "1");
}

}  // namespace
}  // namespace holdout::testing
