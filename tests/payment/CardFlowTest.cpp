// A card payment through each step the pay center can answer with, against the sandbox: every
// order goes through the purchase journal, and a paid one is credited exactly once.

#include <gtest/gtest.h>

#include "payment/CardFormFixture.h"
#include "payment/ChargeLedger.h"
#include "payment/PendingOrderCheck.h"
#include "platform/device/AppFocus.h"
#include "platform/ui/Label.h"

namespace holdout::testing {
namespace {

// Matched as a part of a log line, colour tags included, so it must stay identical to the logged
// text.
constexpr const char* kFailed = "<color=#00FFDFFF>Failed</color>";
// Counting these requests shows how often the result of an order was asked for.
constexpr const char* kOrderQuery = "GET /api/v1/client/orders/query";

struct CardFlow : CardFormFixture {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartCard();
    }
    // Tells the sandbox how to answer the next card launch. The word is put into the JSON
    // unescaped, so it must not contain quotes or backslashes.
    void Step(const char* step) { Admin("card-step", std::string(R"({"step":")") + step + "\"}"); }
};

TEST_F(CardFlow, ACompleteOrderIsCreditedOnceAndClosesTheFormWithoutTheDepositScreen) {
    Step("complete");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    // Runs on after the first success, so that a second credit or report would have time to appear
    // before the exact comparison.
    StepFor(0.3);
    EXPECT_EQ(succeeded, std::vector<std::string>{"30000COINS"});
    EXPECT_TRUE(failed.empty());
    EXPECT_FALSE(FormShown());
    EXPECT_FALSE(deposit().gameObject().activeSelf()) << "a paid order does not go back to the deposit screen";
    JournalOrder order = CardOrder();
    EXPECT_EQ(order.path, ChargeLedger::kCreditCard);
    EXPECT_EQ(order.state, JournalState::Credited);
    EXPECT_FALSE(order.orderNo.empty());
    // Even a launch answered as complete is confirmed by one query before it is credited.
    EXPECT_EQ(SandboxRequests(kOrderQuery), 1);
}

TEST_F(CardFlow, TheWebViewStepPaysOnTheSecurePageAndClosesTheForm) {
    Step("webview");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return page().gameObject().activeSelf(); }));
    const PayWebViewParams& params = page().parameters();
    EXPECT_EQ(params.deposite_type, "credit_card");
    EXPECT_EQ(params.charge_id, coins.id);
    EXPECT_EQ(params.currency, "USD");
    EXPECT_NE(params.url.find("/checkout/3ds?order_no="), std::string::npos);
    ASSERT_EQ(params.javascripts.size(), 1u) << "the pay center's sealed helper, opened";
    EXPECT_NE(params.javascripts[0].script.find("function all"), std::string::npos);
    EXPECT_EQ(CardOrder().orderNo, params.order_no) << "the order number is kept before the page opens";
    EXPECT_EQ(CardOrder().orderId, params.order_id);

    // The code has to be passed in the sandbox before the click, because committing asks for the
    // result and the order must be paid by then.
    PassSecureCode(params.order_no);
    Click("Editor/Commit");
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    StepFor(0.3);
    EXPECT_EQ(succeeded.size(), 1u);
    EXPECT_FALSE(FormShown());
    EXPECT_FALSE(deposit().gameObject().activeSelf());
    EXPECT_EQ(CardOrder().state, JournalState::Credited);
}

TEST_F(CardFlow, TheBrowserStepAsksOnceWhenTheGameComesBack) {
    Step("browser");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return CreditCardUI::IsBrowserMode; }));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/checkout/3ds?order_no="), std::string::npos);
    // Paid while the game is still away, so the single query made on return already finds the
    // order paid.
    PassSecureCode(CardOrder().orderNo);
    StepFor(0.2);
    EXPECT_EQ(SandboxRequests(kOrderQuery), 0) << "nothing is asked while the game is away";

    AppFocus::Report(true);
    AppFocus::Report(false);
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    // A second round of focus reports must not ask again, which the count of 1 below confirms.
    AppFocus::Report(true);
    AppFocus::Report(false);
    StepFor(0.3);
    EXPECT_EQ(SandboxRequests(kOrderQuery), 1);
    EXPECT_EQ(succeeded.size(), 1u);
    EXPECT_FALSE(CreditCardUI::IsBrowserMode);
    EXPECT_FALSE(FormShown());
}

TEST_F(CardFlow, AFormThePayCenterWantsFilledInIsAFailure) {
    Step("wait_form");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    StepFor(0.2);
    EXPECT_EQ(failed.size(), 1u);
    EXPECT_TRUE(succeeded.empty());
    EXPECT_TRUE(Logged(kFailed));
    // The spelling is that of the logged text, and the match depends on it.
    EXPECT_TRUE(Logged("OnChargeFailed commondity id = 3"));
    EXPECT_TRUE(FormShown());
    EXPECT_FALSE(page().gameObject().activeSelf());
}

TEST_F(CardFlow, AFailedLaunchWithoutAnOrderNumberKeepsTheFormOpen) {
    Admin("fault", R"({"path":"/api/v1/payments/credit_card","kind":"http500","count":0})");
    PayByCard();
    // The launch request allows 5 attempts with a spacing of 1, so the final answer comes late and
    // the wait needs the longer limit of 30.
    ASSERT_TRUE(StepUntil([&] { return Logged("ConfirmCommit_PayC order_no = null"); }, 30));
    StepFor(0.2);
    EXPECT_TRUE(Logged("<color=orange>OnConfirm_PayC: status=0 error_code=0,error_msg="));
    EXPECT_TRUE(Logged(kFailed));
    EXPECT_TRUE(succeeded.empty() && failed.empty()) << "nothing to report without an order";
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(CardOrder().state, JournalState::Failed) << "an order the pay center never named is closed";
    EXPECT_EQ(form().if_cardnumber->Value(), "") << "the fields are cleared after a launch";
    EXPECT_EQ(form().if_cardcvc->Value(), "");
}

TEST_F(CardFlow, AnOrderNotPaidIsAFailureAndTheFormStays) {
    Step("browser");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return CreditCardUI::IsBrowserMode; }));
    // Decides the order while the browser is open, so the query on return reads a failed payment
    // and not a pending one.
    sandbox->orders().Force(CardOrder().orderNo, paysandbox::QueryOrderState::PayFailed);
    AppFocus::Report(true);
    AppFocus::Report(false);
    ASSERT_TRUE(StepUntil([&] { return !failed.empty(); }));
    // The query itself succeeded, hence error code 0 and the success text; it is the order's
    // status 2 that makes this a failure.
    EXPECT_TRUE(Logged("<color=orange>ConfirmResult: status=2 error_code=0 tips_msg=Request Successfully</color>"));
    EXPECT_TRUE(FormShown());
    EXPECT_EQ(CardOrder().state, JournalState::Failed);
}

TEST_F(CardFlow, APaidCardOrderLeftOpenIsCreditedAtTheNextStart) {
    Step("browser");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return CreditCardUI::IsBrowserMode; }));
    PassSecureCode(CardOrder().orderNo);
    // The flag is static and would outlive the form, so it is reset by hand to match a fresh
    // start.
    CreditCardUI::IsBrowserMode = false;  // the game stopped before it came back
    PendingOrderCheck& check = scene->CreateObject("NextStart").AddComponent<PendingOrderCheck>();
    // The check finds the open order in the journal and needs this lookup to turn its commodity
    // into something that can be credited.
    check.commodityOf = [this](const std::string&) { return coins; };
    ASSERT_TRUE(StepUntil([&] { return check.finished; }));
    EXPECT_EQ(check.credited, 1);
    EXPECT_EQ(succeeded, std::vector<std::string>{"30000COINS"});
    EXPECT_EQ(CardOrder().state, JournalState::Credited);
}

// The card path is the pay center's even where PayPal goes to the charge server.
struct CardFlowBesideTheChargeServer : CardFormFixture {
    // Same start as the other card tests except for the argument false, which selects the setup
    // where PayPal uses the charge server.
    void SetUp() override {
        PaymentFixture::SetUp();
        StartCard(false);
    }
};

TEST_F(CardFlowBesideTheChargeServer, TheWebViewAsksThePayCenter) {
    Admin("card-step", R"({"step":"webview"})");
    PayByCard();
    ASSERT_TRUE(StepUntil([&] { return page().gameObject().activeSelf(); }));
    // Takes the order number from the page's own parameters, the one the commit will ask about.
    PassSecureCode(page().parameters().order_no);
    Click("Editor/Commit");
    ASSERT_TRUE(StepUntil([&] { return !succeeded.empty(); }));
    StepFor(0.3);
    EXPECT_EQ(succeeded.size(), 1u);
    EXPECT_EQ(SandboxRequests(kOrderQuery), 1);
    // Zero commits at the charge server, together with the one order query, show which of the two
    // servers settled the payment.
    EXPECT_EQ(SandboxRequests("/api/charge/webview/commit"), 0);
    EXPECT_FALSE(FormShown());
}

}  // namespace
}  // namespace holdout::testing
