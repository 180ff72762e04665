/*
 * Buys a coin pack by PayPal through the deposit screen, the payment page and the sandbox
 * checkout, then checks the reported outcome, the journal's record and the screens left open. The
 * parameterised suite runs against both back ends, picked by the flag given to StartPayment; the
 * two plain fixtures pin that flag, for behaviour checked at one back end only. Outcomes collect
 * in the fixture's succeeded and failed lists as frames are stepped, so tests wait for a list to
 * fill and often step a little longer to catch a second report.
 */
#include <gtest/gtest.h>

#include "payment/ChargeLedger.h"
#include "payment/PaymentFixture.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

struct PaypalFlow : PaymentFixture, ::testing::WithParamInterface<bool> {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartPayment(GetParam());
    }
    // The 10 is the price the deposit screen shows as "$10", and the last argument is the product
    // id that the succeeded list receives.
    const Commodity coins = Pack(2, 10, 12000, "12000COINS");

    // Follows the order the page holds at the moment of the call, so a later purchase changes the
    // answer. The order must already be in the journal, because the result of Find is dereferenced
    // at once.
    JournalState StateOfPageOrder() {
        return profile->journal().Find(page().parameters().order_id)->state;
    }
};

TEST_P(PaypalFlow, APaidOrderIsReportedOnceAndClosesBothScreens) {
    BuyWithPaypal(coins);
    EXPECT_EQ(deposit().text_amount->text, "$10");
    PressOnCheckout("/checkout/paypal/pay");
    Click("Editor/Commit");
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    // The wait above ends at the first report; these extra frames give a duplicate the time to
    // show up in the exact comparison below.
    StepFor(0.2);
    EXPECT_EQ(succeeded, std::vector<std::string>{"12000COINS"});
    EXPECT_TRUE(failed.empty());
    EXPECT_EQ(StateOfPageOrder(), JournalState::Credited);
    EXPECT_FALSE(page().gameObject().activeSelf());
    // Only the pay center run expects the deposit screen to be closed as well; nothing is claimed
    // about it for the charge server.
    if (GetParam()) {
        EXPECT_FALSE(deposit().gameObject().activeSelf());
    }

    // The same success reported again, and a close after it, report nothing more.
    page().OnClose(true);
    // The journal already holds this order as Credited, so the count staying at 1 shows that a
    // repeated success is dropped.
    ChargeLedger::Succeed(page().parameters().order_id, coins);
    StepFor(0.3);
    EXPECT_EQ(succeeded.size(), 1u);
}

struct Outcome {
    const char* name;
    // Runs after BuyWithPaypal, since both the checkout and OrderNo need an order that exists, and
    // before Commit is clicked.
    std::function<void(PaypalFlow&)> settle;
};

TEST_P(PaypalFlow, AnOrderNotPaidReportsAFailureAndCreditsNothing) {
    const Outcome outcomes[] = {
        {"cancelled on the page", [](PaypalFlow& t) { t.PressOnCheckout("/checkout/cancel"); }},
        {"failed at the provider",
         [](PaypalFlow& t) { t.sandbox->orders().Force(t.OrderNo(), paysandbox::QueryOrderState::PayFailed); }},
        {"cancelled at the provider",
         [](PaypalFlow& t) { t.sandbox->orders().Force(t.OrderNo(), paysandbox::QueryOrderState::PayCancel); }},
    };
    for (const Outcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        // Without this the wait below would be met at once by the previous round's failure. The
        // succeeded list is not cleared, so a credit in one round also fails the later ones.
        failed.clear();
        BuyWithPaypal(coins);
        outcome.settle(*this);
        Click("Editor/Commit");
        ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
        EXPECT_TRUE(succeeded.empty());
        EXPECT_EQ(StateOfPageOrder(), JournalState::Failed);
        EXPECT_TRUE(Logged("<color=#00FFDFFF>Failed</color>"));
    }
}

TEST_P(PaypalFlow, ClosingThePageBeforeTheEndAsksOnceWithPayStatusZero) {
    BuyWithPaypal(coins);
    Click("Editor/Close");
    // A close by the player leaves 1 here, whereas a page still waiting for its player holds 0, as
    // the late answer test checks.
    EXPECT_EQ(page().buyStatus, 1);
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    // The failure has already been reported, so this second close must leave the list at one
    // entry.
    page().OnClose(true);
    StepFor(0.3);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(succeeded.empty());
}

struct PaypalAtThePayCenter : PaymentFixture {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartPayment(true);
    }
};

TEST_F(PaypalAtThePayCenter, ALaunchAlreadyCompleteGoesStraightToTheOrderQuery) {
    Admin("paypal-step", R"({"step":"complete"})");
    deposit().Show(Pack(2, 10, 12000, "12000COINS"));
    Click("Channels/paypal");
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    StepFor(0.2);
    EXPECT_EQ(succeeded.size(), 1u);
    EXPECT_FALSE(page().gameObject().activeSelf()) << "no page for a complete launch";
    EXPECT_FALSE(deposit().gameObject().activeSelf());
    // The order is looked up through the whole journal, because no page opened whose parameters
    // could name it.
    ASSERT_EQ(profile->journal().All().size(), 1u);
    EXPECT_EQ(profile->journal().All()[0].state, JournalState::Credited);
}

TEST_F(PaypalAtThePayCenter, ARefusedLaunchOpensNothingAndClosesItsOrder) {
    Admin("fault", R"({"path":"/api/v1/payments/paypal","kind":"http500","count":0})");
    deposit().Show(Pack(2, 10, 12000, "12000COINS"));
    Click("Channels/paypal");
    // The log line is what the test can wait on, since a refused launch leaves both outcome lists
    // empty.
    ASSERT_TRUE(StepUntil([&] { return Logged("<color=#00FFDFFF>Failed</color>"); }, 30));
    EXPECT_FALSE(page().gameObject().activeSelf());
    EXPECT_TRUE(succeeded.empty() && failed.empty()) << "a refused launch reports no outcome";
    // A refused launch still leaves a journal entry, closed as Failed, unlike the risk period case
    // below, where the journal stays empty.
    EXPECT_EQ(profile->journal().All().at(0).state, JournalState::Failed);
}

TEST_F(PaypalAtThePayCenter, ALateAnswerCreditsTheOrderItWasFor) {
    BuyWithPaypal(Pack(2, 10, 12000, "12000COINS"));
    // Kept as a copy, because the second purchase replaces the page's parameters.
    std::string first = page().parameters().order_id;
    PressOnCheckout("/checkout/paypal/pay");
    // Has to be set before Commit is clicked: it holds the first order's answer back by 700 ms, so
    // that the second page can open before it arrives.
    Admin("fault", R"({"path":"/api/v1/client/orders/query","kind":"delay","delay_ms":700,"count":1})");
    Click("Editor/Commit");
    // Meanwhile the player starts another payment from the deposit screen, still open.
    Click("Channels/paypal");
    ASSERT_TRUE(StepUntil([&] { return page().parameters().order_id != first && page().gameObject().activeSelf(); }));
    std::string second = page().parameters().order_id;
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    EXPECT_EQ(profile->journal().Find(first)->state, JournalState::Credited);
    // The late answer has to be matched by its own order id. Matched to whatever the page shows,
    // it would credit this second order, which nobody has paid.
    EXPECT_EQ(profile->journal().Find(second)->state, JournalState::Pending);
    EXPECT_TRUE(page().gameObject().activeSelf()) << "the second page stays open";
    EXPECT_EQ(page().buyStatus, 0);
}

TEST_F(PaypalAtThePayCenter, AWheelShowsWhileTheServerIsSlowToAnswer) {
    // The 900 ms delay keeps the launch unanswered long enough for the wheel to be seen.
    Admin("fault", R"({"path":"/api/v1/payments/paypal","kind":"delay","delay_ms":900,"count":1})");
    deposit().Show(Pack(2, 10, 12000, "12000COINS"));
    Click("Channels/paypal");
    GameObject* wheel = nullptr;
    // The pointer is kept from the moment the wheel appears, as the last check needs the same
    // object after it has been switched off.
    ASSERT_TRUE(StepUntil([&] { return (wheel = GameObject::Find("WaitingCanvas/Waiting")) != nullptr; }, 5));
    ASSERT_TRUE(StepUntil([&] { return page().gameObject().activeSelf(); }, 10));
    StepFor(0.1);
    EXPECT_FALSE(wheel->activeSelf());
}

struct PaypalAtTheChargeServer : PaymentFixture {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartPayment(false);
    }
};

TEST_F(PaypalAtTheChargeServer, AnOrderInItsRiskPeriodOpensNoPage) {
    Admin("charge-risk", R"({"seconds":600})");
    deposit().Show(Pack(2, 10, 12000, "12000COINS"));
    Click("Channels/paypal");
    ASSERT_TRUE(StepUntil([&] { return Logged("<color=#00FFDFFF>Failed</color>"); }));
    StepFor(0.2);
    EXPECT_FALSE(page().gameObject().activeSelf());
    EXPECT_TRUE(profile->journal().All().empty()) << "no page, so no order to ask about later";
    EXPECT_TRUE(succeeded.empty() && failed.empty());
}

// The flag becomes the end of the test's name, so a failure tells its back end: true gives
// "PayCenter" and false gives "ChargeServer".
INSTANTIATE_TEST_SUITE_P(BothBackEnds, PaypalFlow, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PayCenter" : "ChargeServer"; });

}  // namespace
}  // namespace holdout::testing
