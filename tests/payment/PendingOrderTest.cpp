// Orders whose outcome was lost (the game stopped while their page was open) are asked about
// at the next start: a paid one is credited once, one that was not is closed.

#include <gtest/gtest.h>

#include "payment/PaymentFixture.h"
#include "payment/PendingOrderCheck.h"

namespace holdout::testing {
namespace {

struct PendingOrders : PaymentFixture, ::testing::WithParamInterface<bool> {
    void SetUp() override {
        PaymentFixture::SetUp();
        StartPayment(GetParam());
    }

    // A page left open when the game stopped: the order is in the journal, nothing was committed.
    std::string LeaveAPageOpen(const std::string& action) {
        BuyWithPaypal(Pack(2, 10, 12000, "12000COINS"));
        if (!action.empty()) PressOnCheckout(action);
        std::string orderId = page().parameters().order_id;
        page().gameObject().SetActive(false);
        return orderId;
    }

    PendingOrderCheck& StartAgain() {
        PendingOrderCheck& check = scene->CreateObject("NextStart").AddComponent<PendingOrderCheck>();
        check.commodityOf = [](const std::string& productId) { return Pack(2, 10, 12000, productId); };
        EXPECT_TRUE(StepUntil([&] { return check.finished; }));
        return check;
    }
};

TEST_P(PendingOrders, APaidOrderIsCreditedOnceAndAnUnpaidOneClosed) {
    std::string paid = LeaveAPageOpen("/checkout/paypal/pay");
    std::string abandoned = LeaveAPageOpen("");
    PendingOrderCheck& check = StartAgain();
    EXPECT_EQ(check.credited, 1);
    EXPECT_EQ(check.closed, 1);
    EXPECT_EQ(succeeded, std::vector<std::string>{"12000COINS"});
    EXPECT_TRUE(failed.empty()) << "a closed order tells the player nothing at start-up";
    EXPECT_EQ(profile->journal().Find(paid)->state, JournalState::Credited);
    EXPECT_EQ(profile->journal().Find(abandoned)->state, JournalState::Failed);
    EXPECT_FALSE(profile->hasUnsavedWrites());

    PendingOrderCheck& again = StartAgain();
    EXPECT_EQ(again.credited + again.closed, 0);
    EXPECT_EQ(succeeded.size(), 1u);
}

TEST_P(PendingOrders, AnOrderThatCannotBeAskedAboutNowStaysOpen) {
    std::string paid = LeaveAPageOpen("/checkout/paypal/pay");
    const char* path = GetParam() ? "/api/v1/client/orders/query" : "/api/charge/webview/commit";
    Admin("fault", std::string(R"({"kind":"http500","count":0,"path":")") + path + "\"}");
    PendingOrderCheck& check = StartAgain();
    EXPECT_EQ(check.credited + check.closed, 0);
    EXPECT_EQ(profile->journal().Find(paid)->state, JournalState::Pending);
}

INSTANTIATE_TEST_SUITE_P(BothBackEnds, PendingOrders, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "PayCenter" : "ChargeServer"; });

}  // namespace
}  // namespace holdout::testing
