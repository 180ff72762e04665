/*
 * Runs the validation checks of the payment input field and compares both the answer and what the
 * notice panel then shows. A table pairs each check with a text and its expected message; small
 * wrappers give checks with different parameters one common signature, so a single loop can run
 * them all on one field. The remaining tests cover what the table cannot: a field without a panel,
 * hiding on change, the check chosen by mode, and the device's own year.
 */
#include <gtest/gtest.h>

#include <functional>

#include "payment/CardFieldFixture.h"
#include "net/common/LocalClock.h"
#include "payment/CardNumberText.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

using F = NoticeInputField;
using Check = std::function<bool(F&)>;

// One row of the table. The failure text decides the expected answer as well as the message, so a
// row cannot ask for a pass and a message at once.
struct CheckCase {
    const char* check;
    Check run;
    std::string text;
    std::string_view failure;  // empty: the text passes
    // Read only when the text passes; a failing row may hold either value without effect.
    bool showsR;               // a pass shows the right mark
};

// Passes true for the flag that asks for the right mark on a pass, so rows made with this set
// showsR.
Check WithR(bool (F::*check)(bool)) {
    return [check](F& f) { return (f.*check)(true); };
}
Check Plain(bool (F::*check)()) {
    return [check](F& f) { return (f.*check)(); };
}
// Fixes the current year, so that the date rows do not start to fail as real years go by.
Check DateIn(int year) {
    return [year](F& f) { return f.CheckDateLen7(true, year); };
}
// Binds the limit into the check. With CheckCashNoMark it is the lowest amount accepted: at 10,
// the texts 10 and 12. pass and 9.99 fails.
Check Limit(bool (F::*check)(double), double limit) {
    return [check, limit](F& f) { return (f.*check)(limit); };
}

// Builds the rows anew on each call. The messages are views of the field's constants, not copies,
// so a text put there must outlive the table.
std::vector<CheckCase> Cases() {
    const std::string_view ok;
    // A date's length chooses its message: 12/203 and 12/30/ have six characters and get the one
    // about the year's digits, while 1230 or 12/30/1 get the general one. Two year digits count
    // from 2000, so 12/30 passes in 2030 and fails in 2031; 2099 is the last year accepted.
    std::vector<CheckCase> cases = {
        {"CheckCardNumber", WithR(&F::CheckCardNumber), "4111 1111 1111 1111 ", ok, true},
        {"CheckCardNumber", WithR(&F::CheckCardNumber), kTestVisa16, ok, true},
        {"CheckCardNumber", WithR(&F::CheckCardNumber), "36227206271667", ok, true},  // 14 digits
        {"CheckCardNumber", WithR(&F::CheckCardNumber), kTestVisa13, F::kCardNumberMessage, true},
        {"CheckCardNumber", WithR(&F::CheckCardNumber), "4111 1111 1111 1112", F::kCardNumberMessage, true},
        {"CheckCardNumber", WithR(&F::CheckCardNumber), "4111 1111 1111 111x", F::kCardNumberMessage, true},
        {"CheckCardNumber", WithR(&F::CheckCardNumber), "", F::kCardNumberMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/30", ok, true},
        {"CheckDateLen7", DateIn(2030), "01/2030", ok, true},
        {"CheckDateLen7", DateIn(2030), "12/2099", ok, true},
        {"CheckDateLen7", DateIn(2031), "12/30", F::kYearMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/2100", F::kYearMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/0030", F::kYearMessage, true},  // four digits are the year itself
        {"CheckDateLen7", DateIn(2030), "12/203", F::kYearDigitsMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/30/", F::kYearDigitsMessage, true},
        {"CheckDateLen7", DateIn(2030), "1230", F::kDateMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/", F::kDateMessage, true},
        {"CheckDateLen7", DateIn(2030), "12//300", F::kDateMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/30/1", F::kDateMessage, true},
        {"CheckDateLen7", DateIn(2030), "12/3a", F::kDateMessage, true},
        {"CheckDateLen5", WithR(&F::CheckDateLen5), "12/30", ok, true},
        {"CheckDateLen5", WithR(&F::CheckDateLen5), "12/3", F::kDateMessage, true},
        {"CheckDateLen5", WithR(&F::CheckDateLen5), "12300", F::kDateMessage, true},
        {"CheckCVC", WithR(&F::CheckCVC), "12", F::kCvcMessage, true},
        {"CheckCVC", WithR(&F::CheckCVC), "123", ok, true},
        {"CheckCVC", WithR(&F::CheckCVC), "1234", ok, true},
        {"CheckFirstName", WithR(&F::CheckFirstName), "", F::kFirstNameMessage, true},
        {"CheckFirstName", WithR(&F::CheckFirstName), "Ann", ok, true},
        {"CheckLastName", WithR(&F::CheckLastName), "", F::kLastNameMessage, true},
        {"CheckLastName", WithR(&F::CheckLastName), "Lee", ok, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann.b-c_d@mail9.com", ok, true},
        {"CheckEmail", WithR(&F::CheckEmail), "Ann@Mail.COM", ok, true},  // read lower-cased
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.co.uk", ok, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.io", ok, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.example.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.info", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.c", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.com.uk1", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@mail.co.ukk", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "@mail.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@@mail.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "ann@ma_il.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "an n@mail.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "annmail.com", F::kEmailMessage, true},
        {"CheckEmail", WithR(&F::CheckEmail), "", F::kEmailMessage, true},
        {"CheckPassword", WithR(&F::CheckPassword), "12345", F::kPasswordMessage, true},
        {"CheckPassword", WithR(&F::CheckPassword), "123456", ok, true},
        {"CheckInviteCode", Plain(&F::CheckInviteCode), "ABC12", F::kInviteCodeMessage, false},
        {"CheckInviteCode", Plain(&F::CheckInviteCode), "ABC123", ok, false},
        {"CheckInviteCode", Plain(&F::CheckInviteCode), "ABC1234", F::kInviteCodeMessage, false},
        {"CheckCash", Limit(&F::CheckCash, 10), "5", F::kCashMessage, false},
        {"CheckCash", Limit(&F::CheckCash, 10), "$5", ok, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), "10", ok, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), "12.", ok, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), "9.99", F::kCashMessage, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), ".50", F::kCashMessage, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), "10.5.1", F::kCashMessage, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), "1e3", F::kCashMessage, false},
        {"CheckCashNoMark", Limit(&F::CheckCashNoMark, 10), "", F::kCashMessage, false},
    };
    // A check that only asks for some text, listed once and expanded into two rows below.
    struct NotEmpty {
        const char* check;
        bool (F::*run)();
        std::string_view failure;
    };
    // Ten checks become twenty rows: the empty text must fail with the check's own message, and a
    // single x is enough to pass.
    for (NotEmpty n : {NotEmpty{"CheckCountry", &F::CheckCountry, F::kCountryMessage},
                       NotEmpty{"CheckCountryCode", &F::CheckCountryCode, F::kCountryMessage},
                       NotEmpty{"CheckProvince", &F::CheckProvince, F::kProvinceMessage},
                       NotEmpty{"CheckCity", &F::CheckCity, F::kCityMessage},
                       NotEmpty{"CheckAddress", &F::CheckAddress, F::kAddressMessage},
                       NotEmpty{"CheckZipCode", &F::CheckZipCode, F::kZipCodeMessage},
                       NotEmpty{"CheckZipCodeUS", &F::CheckZipCodeUS, F::kZipCodeMessage},
                       NotEmpty{"CheckBirthday", &F::CheckBirthday, F::kBirthdayMessage},
                       NotEmpty{"CheckPhoneNumber", &F::CheckPhoneNumber, F::kPhoneNumberMessage},
                       NotEmpty{"CheckDefault", &F::CheckDefault, F::kDefaultMessage}}) {
        cases.push_back({n.check, Plain(n.run), "", n.failure, false});
        cases.push_back({n.check, Plain(n.run), "x", ok, false});
    }
    return cases;
}

using CardChecks = CardFieldFixture;

// The checks read the text as it stands, so the cases write it into a field without a mode.
TEST_F(CardChecks, EachCheckPassesOrShowsItsWrongMarkAndMessage) {
    auto field = Field(NIFType::Null);
    // Dereferencing is fine because the element built by the fixture has a Notice child; the panel
    // is optional and empty without one.
    NoticeInputField::NoticePanel& notice = *field->noticePanel;
    for (const CheckCase& c : Cases()) {
        // Card numbers are masked in the trace, so that a failing row does not print them in full.
        bool secret = std::string_view(c.check) == "CheckCardNumber";
        SCOPED_TRACE(std::string(c.check) + " \"" + (secret ? Masked(c.text) : c.text) + "\"");
        field->Value(c.text);
        // The field is shared by all rows, so the marks and message of the row before must go;
        // otherwise a check that shows nothing could seem right.
        notice.Clear();
        bool passes = c.failure.empty();
        EXPECT_EQ(c.run(*field), passes);
        const Label* desc = notice.text_desc.Get();
        if (!passes) {
            EXPECT_TRUE(notice.activeSelf());
            // The two marks exclude each other, so each branch checks that the other one is hidden
            // too.
            EXPECT_TRUE(Shown(notice.gob_w));
            EXPECT_FALSE(Shown(notice.gob_r));
            EXPECT_EQ(desc->text, c.failure);
        } else if (c.showsR) {
            EXPECT_TRUE(notice.activeSelf());
            EXPECT_TRUE(Shown(notice.gob_r));
            EXPECT_FALSE(Shown(notice.gob_w));
            EXPECT_EQ(desc->text, "");
        } else {
            // A pass without the right mark must not even show an empty panel.
            EXPECT_FALSE(notice.activeSelf());
        }
    }
}

// The flag affects only the display: the same text passes with true in the table, where the right
// mark appears.
TEST_F(CardChecks, WithoutShowRAPassLeavesTheNoticeHidden) {
    auto field = Field(NIFType::Null);
    field->Value("123");
    EXPECT_TRUE(field->CheckCVC(false));
    EXPECT_FALSE(field->noticePanel->activeSelf());
}

TEST_F(CardChecks, AFieldWithoutANoticePanelStillAnswers) {
    // Built by hand instead of with MakeCardFieldElement, which would add the Notice child this
    // test has to do without.
    GameObject& bare = CreateUiObject("if_bare", canvas->transform(), {300, 60});
    bare.AddComponent<InputField>();
    NoticeInputField field(bare.transform(), "", NIFType::CVC);
    EXPECT_FALSE(field.noticePanel.has_value());
    // Both answers are tried, since a failure and a pass with its mark each have something to show
    // and no panel to show it on.
    EXPECT_FALSE(field.CheckCVC(true));
    field.Value("123");
    EXPECT_TRUE(field.CheckCVC(true));
}

TEST_F(CardChecks, TheNoticeHidesOnAChangeUnlessTheFieldKeepsIt) {
    auto field = Field(NIFType::Email);
    EXPECT_FALSE(field->noticePanel->activeSelf());  // hidden from the start
    EXPECT_FALSE(field->CheckEmail(true));
    // A text set from code counts as a change just as typing does, and hides the notice.
    field->Value("a");
    EXPECT_FALSE(field->noticePanel->activeSelf());
    field->InputClearNotice = false;
    // The notice was hidden by the last change, so a second failure has to bring it back before
    // the kept state can be tested.
    EXPECT_FALSE(field->CheckEmail(true));
    // Differs from the "a" already in the field, so this is a real change and the notice stays
    // only because of the flag.
    field->Value("ab");
    EXPECT_TRUE(field->noticePanel->activeSelf());
}

TEST_F(CardChecks, TheModeValueIsTheEmailOrNameCheckWithoutTheRightMark) {
    struct Case {
        NIFType mode;
        const char* text;
        bool passes;
    };
    // Only the email and name modes have a check behind them. Any other mode answers false even
    // for a text its own check accepts, such as 123 for CVC.
    for (Case c : {Case{NIFType::Email, "ann@mail.com", true}, Case{NIFType::Email, "ann@mail", false},
                   Case{NIFType::EnName, "Ann", true}, Case{NIFType::EnName, "", false},
                   Case{NIFType::CVC, "123", false}, Case{NIFType::Null, "x", false}}) {
        auto field = Field(c.mode);
        field->Value(c.text);
        EXPECT_EQ(field->CheckModeValue(), c.passes) << c.text;
        // A failure may show the panel with the wrong mark, so only the panel and the right mark
        // together are ruled out.
        EXPECT_FALSE(field->noticePanel->activeSelf() && Shown(field->noticePanel->gob_r)) << c.text;
    }
}

TEST_F(CardChecks, TheDeviceYearDecidesWhetherADateHasPassed) {
    auto field = Field(NIFType::Null);
    // tm_year counts from 1900. Without a year argument the check takes the year from the device
    // clock, so the expected texts must be derived from the same clock.
    int year = LocalClock::Now().tm_year + 1900;
    field->Value("12/" + std::to_string(year));
    EXPECT_TRUE(field->CheckDateLen7(true));
    // Last year fails whatever the month, so the test gives the same result on any day of the
    // year.
    field->Value("12/" + std::to_string(year - 1));
    EXPECT_FALSE(field->CheckDateLen7(true));
    EXPECT_EQ(field->noticePanel->text_desc->text, F::kYearMessage);
}

TEST_F(CardChecks, TheTitleAndPlaceholderTakeTheirTexts) {
    GameObject& element = MakeCardFieldElement(canvas->transform(), "if_cvc", {0, 0});
    // The title is set by the constructor and the placeholder by its own call; both reach their
    // labels through the child names Title and Placeholder.
    NoticeInputField field(element.transform(), "CVC", NIFType::CVC);
    field.SetPlaceholderText("3 digits");
    EXPECT_EQ(element.transform().Find("Title")->gameObject().GetComponent<Label>()->text, "CVC");
    EXPECT_EQ(element.transform().Find("Placeholder")->gameObject().GetComponent<Label>()->text, "3 digits");
    // Unlike Value, which empties the field when given an empty text, SetValue leaves the old text
    // in place.
    field.SetValue("123");
    field.SetValue("");  // ignored
    EXPECT_EQ(field.Value(), "123");
}

}  // namespace
}  // namespace holdout::testing
