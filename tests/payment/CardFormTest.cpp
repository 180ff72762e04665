// The card form itself: when Confirm can be pressed, what a launch sends, the CVC help's timing,
// closing back to the deposit screen, and card data kept out of dumps and the journal.

#include <gtest/gtest.h>

#include "payment/CardFormFixture.h"
#include "net/paycenter/PayCenterClient.h"
#include "platform/http/LoopbackServer.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

// SetUp calls PaymentFixture::SetUp directly because CardFormFixture adds only StartCard, which
// hooks the sandbox's log before the sandbox starts. A test starts with the payment screens made
// and the card form not yet opened.
struct CardForm : CardFormFixture {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartCard();
    }
    GameObject& help() { return form().tf_floatCVC->gameObject(); }

    // Outlives the test's body: the fixture's tear-down lets go of the client's connections first.
    LoopbackServer payCenter;
    bool CatcherShown() { return form().gob_ClickCVC->activeSelf(); }
};

TEST_F(CardForm, ConfirmWaitsForAllSixFieldsAndEnablesInTheNextFrame) {
    OpenForm();
    CardEntry card = GoodCard();
    card.email = "";
    FillIn(card);
    // CheckCount counts the fields that pass: five are good and the empty email makes the sixth,
    // so Confirm stays off.
    EXPECT_EQ(form().CheckCount(), 5);
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_FALSE(form().if_email->noticePanel->activeSelf()) << "an empty field shows no notice";
    EXPECT_TRUE(form().if_cardnumber->noticePanel->gob_r->activeSelf());

    // An address whose domain has no dot is refused. This time the field isn't empty, so the
    // notice must carry its message.
    form().if_email->Value("ann@mail");
    Frame();
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_EQ(form().if_email->noticePanel->text_desc->text, NoticeInputField::kEmailMessage);
    form().if_email->Value("ann@mail.com");
    EXPECT_FALSE(ConfirmEnabled()) << "the check runs with the frame";
    Frame();
    EXPECT_TRUE(ConfirmEnabled());

    // Only the last digit changes, from 1 to 2. That lifts the Luhn sum from 30, which divides by
    // ten, to 31, so a form that was ready must lock Confirm again.
    form().if_cardnumber->Value("4111111111111112");
    Frame();
    EXPECT_FALSE(ConfirmEnabled());
    EXPECT_TRUE(form().if_cardnumber->noticePanel->gob_w->activeSelf());
}

// The form body's keys in order, and the values a test may print.
struct SentForm {
    // A list as well as the map, because the map sorts its keys and merges repeats. Only the list
    // can show a wrong order or a key sent twice.
    std::vector<std::string> keys;
    std::map<std::string, std::string> values;
};

// Splits the body at each '&' and each pair at its first '='. Keys stay as sent, while values are
// percent-decoded with '+' read as a space: "a=1&b=x+y" gives the keys a, b and the values "1", "x
// y". An empty body gives no keys, and a '&' at the very end adds none.
SentForm ReadForm(const std::string& body) {
    SentForm sent;
    std::size_t start = 0;
    while (start < body.size()) {
        std::size_t end = body.find('&', start);
        // The last pair has no '&' behind it, so it runs to the end of the body. Then start
        // becomes size + 1 and the loop ends.
        if (end == std::string::npos) end = body.size();
        std::string pair = body.substr(start, end - start);
        std::size_t eq = pair.find('=');
        std::string key = pair.substr(0, eq);
        sent.keys.push_back(key);
        // A pair without '=' needs its own case: eq is npos, so eq + 1 wraps round to 0 and substr
        // would return the whole pair, key included, as the value.
        sent.values[key] = eq == std::string::npos ? "" : httplib::detail::decode_url(pair.substr(eq + 1), true);
        start = end + 1;
    }
    return sent;
}

TEST_F(CardForm, TheLaunchSendsTheCardInTheFormsOrder) {
    // A pay center that only listens: it keeps what arrives and refuses the launch.
    std::mutex mutex;
    std::vector<std::string> bodies;
    // The handler runs on the server's thread while the test steps frames on its own, so the mutex
    // guards the list they share.
    payCenter.routes().Post("/api/v1/payments/credit_card", [&](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex);
        bodies.push_back(req.body);
        res.set_content(R"({"info":"","status":0})", "application/json");
    });
    payCenter.Start();
    // Set after SetUp has started the payment services, so the launch goes to this listener and
    // not to the sandbox.
    PayCenterClient::APIURL = payCenter.Url("/api/v1");

    const int year = LocalClock::Now().tm_year + 1900 + 4;
    struct Case {
        // One month and year in each spelling the field takes, MM/YY and MM/YYYY. If the year four
        // ahead is 2031, the cases are "12/31" and "11/2031", and both must be sent with the year
        // 2031.
        std::string date, year, month;
    } cases[] = {{DateAhead(4), std::to_string(year), "12"}, {"11/" + std::to_string(year), std::to_string(year), "11"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        OpenForm();
        CardEntry card = GoodCard();
        card.date = c.date;
        FillIn(card);
        Click("No_Main/OnConfirm");
        std::size_t before = bodies.size();
        ASSERT_TRUE(StepUntil([&] {
            std::lock_guard lock(mutex);
            return bodies.size() > before;
        }));
        SentForm sent = ReadForm(bodies.back());
        // Comparing the whole list catches a missing, extra or moved key in one check. It also
        // proves that white_list was sent at all: the map below yields "" for a key that never
        // came.
        const std::vector<std::string> order{"nonce", "app_key", "app_user_id", "app_order_id", "amount",
                                             "callback_url", "currency", "country", "card_number", "cvc",
                                             "year", "month", "first_name", "last_name", "email",
                                             "white_list", "timestamp", "signature"};
        EXPECT_EQ(sent.keys, order);
        EXPECT_EQ(sent.values["year"], c.year);
        EXPECT_EQ(sent.values["month"], c.month);
        // EXPECT_TRUE over a comparison, because a failing EXPECT_EQ would print the card number.
        // The CVC below is compared the same way.
        EXPECT_TRUE(sent.values["card_number"] == kTestVisa16) << "the digits without their spaces";
        EXPECT_TRUE(sent.values["cvc"] == kTestCvc);
        EXPECT_EQ(sent.values["amount"], "9.99");
        EXPECT_EQ(sent.values["currency"], "USD");
        EXPECT_EQ(sent.values["country"], "US");
        EXPECT_EQ(sent.values["first_name"], "Ann");
        EXPECT_EQ(sent.values["last_name"], "Lee");
        EXPECT_EQ(sent.values["email"], "ann@mail.com");
        EXPECT_EQ(sent.values["white_list"], "");
        EXPECT_EQ(sent.values["app_order_id"], profile->journal().All().back().orderId);
        // The refusal has to be handled before the form is closed for the next case. Clearing the
        // lines afterwards keeps the second round from being satisfied by the first round's
        // message.
        ASSERT_TRUE(StepUntil([&] { return Logged("ConfirmCommit_PayC order_no = null"); }));
        logLines.clear();
        Click("No_Main/_OnClose_");
    }
}

TEST_F(CardForm, TheCloseButtonGoesBackToTheDepositScreenWithThePrice) {
    OpenForm();
    EXPECT_FALSE(deposit().gameObject().activeSelf());
    EXPECT_EQ(form().text_amount->text, "$9.99");
    // The fields are filled first, so the empty values after closing show that the form cleared
    // them. Filling in without confirming must also leave the journal without an order.
    FillIn(GoodCard());
    Click("No_Main/_OnClose_");
    EXPECT_FALSE(FormShown());
    EXPECT_TRUE(deposit().gameObject().activeSelf());
    EXPECT_EQ(deposit().text_amount->text, "$9.99");
    EXPECT_EQ(deposit().commodity().productId, "30000COINS");
    EXPECT_EQ(form().if_cardnumber->Value(), "") << "a closed form keeps no card";
    EXPECT_EQ(form().if_email->Value(), "");
    EXPECT_TRUE(profile->journal().All().empty()) << "nothing was ordered";
}

// The help grows for 0.3 s, shows for 2 s and shrinks for 0.2 s; the catcher shrinks it at once.
TEST_F(CardForm, TheCvcHelpClosesByItselfOrWhenTheCatcherIsPressed) {
    OpenForm();
    Click("Title/HelpBtn");
    EXPECT_TRUE(help().activeSelf());
    EXPECT_TRUE(CatcherShown());
    // The help is active from the press on but starts at height 0, and the frames that follow let
    // it grow.
    EXPECT_EQ(help().transform().localScale().y, 0);
    RunFor(0.3);
    EXPECT_NEAR(help().transform().localScale().y, 1, 1e-4);
    // Growing, showing and shrinking add up to 0.3 + 2 + 0.2 = 2.5 s after the press. The two
    // checks fall at 2.45 s and 2.55 s, just before and just after. The times in the messages
    // count from the moment the help is fully grown.
    RunFor(2.15);
    EXPECT_TRUE(help().activeSelf()) << "2.15 s after it opened";
    RunFor(0.1);
    EXPECT_FALSE(help().activeSelf()) << "2.25 s after it opened";
    EXPECT_FALSE(CatcherShown());

    Click("Title/HelpBtn");
    // Long enough for the help to be fully grown, so the catcher starts the 0.2 s shrinking from
    // full height. The checks at 0.15 s and 0.25 s lie on either side of its end.
    RunFor(0.5);
    Click("ClickCVC");
    RunFor(0.15);
    EXPECT_TRUE(help().activeSelf());
    RunFor(0.1);
    EXPECT_FALSE(help().activeSelf());
    EXPECT_FALSE(CatcherShown());
    // Runs past the moment when the help would have closed by itself, so a closing still pending
    // from the opening would show up here.
    RunFor(2.5);
    EXPECT_FALSE(help().activeSelf()) << "the first closing does not come back";
}

TEST_F(CardForm, ADumpShowsTheCardFieldsMasked) {
    OpenForm();
    FillIn(GoodCard());
    const std::string dump = MakeDump().dump();
    ExpectNoCardData(dump, "a dump");
    // The mask replaces the digits and leaves the spaces. The one at the end comes from the
    // grouping, which puts a space behind every full group of four, the last one too.
    EXPECT_NE(dump.find("\"text\":\"**** **** **** **** \""), std::string::npos) << "the card number keeps its shape";
    EXPECT_NE(dump.find("\"text\":\"ann@mail.com\""), std::string::npos) << "other fields show as they are";
}

}  // namespace
}  // namespace holdout::testing
