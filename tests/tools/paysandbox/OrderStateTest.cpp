// The order states a test sets without clicking a page (auto-settle) and reads back (state).

#include "SandboxFixture.h"

namespace holdout::paysandbox {
namespace {

// Every order starts at 0 unless auto-settle is on. The page moves it to 1, a Pay that lands to 3,
// and a cancel or a close to 9. No page in these tests leads to 2.
class OrderStateTest : public SandboxFixture {
protected:
    // One order from every call that creates one, on both servers: their order numbers.
    std::vector<std::string> CreateOneOfEach() {
        // `purchase` only makes each form different, so that a later round of the same test gets
        // new orders rather than the earlier replies.
        const nlohmann::json credit =
            Json(PostCharge("charge/create/credit_card", {{"charge_id", "7"}, {"purchase", NextNonce()}}))["data"];
        // This reply is read for its app order id, not for a page address, so the order number has
        // to be looked up in the sandbox itself.
        const nlohmann::json relay = Json(
            PostCharge("payment/order", {{"name", "paypal"}, {"charge_id", "7"}, {"purchase", NextNonce()}}))["data"];
        return {LaunchPaypal()["order_no"], LaunchCard()["order_no"], OrderNoOf(CreateCharge()["url"]),
                OrderNoOf(credit["url"]), sandbox->orders().FindByAppOrderId(relay["app_order_id"])->orderNo};
    }

    std::map<std::string, int> StatusByOrderNo() {
        std::map<std::string, int> statuses;
        // The reply needs a name of its own: looping over a member of a temporary would leave the
        // loop reading freed JSON.
        const nlohmann::json state = AdminState();
        for (const nlohmann::json& order : state["orders"]) statuses[order["order_no"]] = order["status"];
        return statuses;
    }
};

TEST_F(OrderStateTest, AutoSettleGivesEveryNewOrderOfBothServersItsStateAtOnce) {
    for (int status : {3, 2, 9}) {
        SCOPED_TRACE(status);
        // The switch must be set before the orders are made, because it acts at creation and
        // leaves older orders as they are.
        Admin("/admin/auto-settle", {{"status", status}});
        for (const std::string& orderNo : CreateOneOfEach()) EXPECT_EQ(StateOf(orderNo), status) << orderNo;

        // Neither the page, nor Pay, nor the close changes a settled order, on either server.
        const nlohmann::json launch = LaunchPaypal();
        EXPECT_EQ(launch["status"], status);
        const std::string orderNo = launch["order_no"];
        // The replies to the page and to Pay are ignored on purpose; only the order's state
        // afterwards matters.
        client->Get(PathOf(launch["url"]).c_str());
        client->Post("/checkout/paypal/pay", httplib::Params{{"order_no", orderNo}});
        // This query with `pay_status` 0 is the close, which would turn an open order into 9.
        const nlohmann::json queried = Json(
            PostPayCenter("client/orders/query", NextNonce(), {{"order_no", orderNo}, {"pay_status", "0"}}));
        EXPECT_EQ(queried["data"]["status"], status);
        const nlohmann::json committed =
            Json(PostCharge("charge/webview/commit", {{"order_id", CreateCharge()["order_id"]}}));
        EXPECT_EQ(committed["data"]["status"], status);
    }
    // Status 0 turns the switch off, so that the next launch starts open again.
    Admin("/admin/auto-settle", {{"status", 0}});
    EXPECT_EQ(StateOf(LaunchPaypal()["order_no"]), 0);
    EXPECT_EQ(AdminState()["auto_settle"], 0);
}

TEST_F(OrderStateTest, AutoSettleRefusesAStateThatIsNoOutcome) {
    // 1 is a shown page and not an end, 4 is no accepted state, "3" is text instead of a number,
    // and the last body lacks the member.
    for (const char* body : {R"({"status":1})", R"({"status":4})", R"({"status":"3"})", "{}"}) {
        const auto refused = client->Post("/admin/auto-settle", body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    EXPECT_EQ(AdminState()["auto_settle"], 0);
}

TEST_F(OrderStateTest, TheStateShowsEveryOrderWithItsStatusAndEverySwitch) {
    // These orders, and the charge below, must exist before auto-settle is turned on, or they
    // would start at 2 like `failed`.
    const std::string paid = LaunchPaypal()["order_no"], open = LaunchCard()["order_no"];
    const nlohmann::json charge = CreateCharge();
    client->Post("/checkout/paypal/pay", httplib::Params{{"order_no", paid}});
    client->Post("/checkout/cancel", httplib::Params{{"order_no", OrderNoOf(charge["url"])}});
    Admin("/admin/auto-settle", {{"status", 2}});
    const std::string failed = LaunchPaypal()["order_no"];
    Admin("/admin/checkout", {{"redirect", true}, {"delay_ms", 5}, {"never_land", true}});
    Admin("/admin/charge-risk", {{"seconds", 60}});
    Admin("/admin/paypal-step", {{"step", "complete"}});

    // Comparing the whole map also catches an order too many or one left out.
    EXPECT_EQ(StatusByOrderNo(),
              (std::map<std::string, int>{{paid, 3}, {open, 0}, {OrderNoOf(charge["url"]), 9}, {failed, 2}}));
    const nlohmann::json state = AdminState();
    EXPECT_EQ(state["checkout"], (nlohmann::json{{"redirect", true}, {"delay_ms", 5}, {"never_land", true}}));
    EXPECT_EQ(state["auto_settle"], 2);
    EXPECT_EQ(state["charge_risk_seconds"], 60);
    EXPECT_EQ(state["paypal_step"], "complete");
    // No call here sets the card step, so this is the value the sandbox starts with.
    EXPECT_EQ(state["card_step"], "webview");
    EXPECT_EQ(state["second_host_url"], sandbox->secondHostUrl());
}

}  // namespace
}  // namespace holdout::paysandbox
