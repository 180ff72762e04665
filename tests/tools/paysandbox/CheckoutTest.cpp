/*
 * Drives the sandbox's checkout pages, pay center and charge server over HTTP as the game and its
 * webview would, and checks the replies against the stored order state. The usual path is to
 * launch an order, take its number from the reply, post to a page and read the state back with
 * StateOf. In these tests an order is 0 after launch, 1 once its page is open, 3 when paid, 9 when
 * cancelled or abandoned and 2 after a wrong 3-D Secure code. Admin calls choose the step of the
 * launches that follow, so they have to come first.
 */
#include "SandboxFixture.h"
#include "net/common/AESTool.h"
#include "paysandbox/sandbox/CheckoutPages.h"
#include "paysandbox/sandbox/HelperScript.h"
#include "platform/crypto/Base64.h"

namespace holdout::paysandbox {
namespace {

class CheckoutTest : public SandboxFixture {
protected:
    // Launches a PayPal order at the pay center and returns its order number.
    std::string LaunchPaypalOrder() { return LaunchPaypal()["order_no"]; }
};

TEST_F(CheckoutTest, PayAndCancelLandOnMonitoredAddressesAndSettleTheOrder) {
    struct Case {
        const char* page;
        const char* action;
        httplib::Params fields;
        const char* landing;
        int state;
    };
    // The 3ds rows use a PayPal order as well, since the page only needs an order number. The last
    // two rows differ only in the code: both land on the return address, and only the state tells
    // success (3) from failure (2).
    const Case cases[] = {
        {"/checkout/paypal", "/checkout/paypal/pay", {}, "/checkout/return", 3},
        {"/checkout/paypal", "/checkout/cancel", {}, "/checkout/cancel", 9},
        {"/checkout/3ds", "/checkout/3ds/pay", {{"code", CheckoutPages::kSecureCode}}, "/checkout/return", 3},
        {"/checkout/3ds", "/checkout/3ds/pay", {{"code", "000000"}}, "/checkout/return", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.landing);
        // A new order for each row, because a settled order would keep its earlier state.
        const std::string orderNo = LaunchPaypalOrder();
        const auto page = client->Get((std::string(c.page) + "?order_no=" + orderNo).c_str());
        ASSERT_TRUE(page);
        EXPECT_NE(page->body.find(orderNo), std::string::npos);
        EXPECT_EQ(StateOf(orderNo), 1);  // paying once the page is open

        httplib::Params fields = c.fields;
        fields.emplace("order_no", orderNo);
        const auto landed = client->Post(c.action, fields);
        ASSERT_TRUE(landed);
        // The redirect itself is checked, not the page behind it: its Location is what a webview
        // watching addresses gets to see.
        EXPECT_EQ(landed->status, 303);
        EXPECT_NE(landed->get_header_value("Location").find(c.landing), std::string::npos);
        EXPECT_EQ(StateOf(orderNo), c.state);
    }
}

TEST_F(CheckoutTest, ASettledOrderIsNotPaidAgain) {
    const std::string orderNo = LaunchPaypalOrder();
    client->Post("/checkout/cancel", httplib::Params{{"order_no", orderNo}});
    // The order was cancelled first, so this payment must change nothing; its reply is ignored and
    // only the state counts.
    client->Post("/checkout/paypal/pay", httplib::Params{{"order_no", orderNo}});
    EXPECT_EQ(StateOf(orderNo), 9);
}

TEST_F(CheckoutTest, TheCardLaunchAnswersTheStepATestAsksFor) {
    for (const char* step : {"webview", "browser", "complete", "wait_form"}) {
        SCOPED_TRACE(step);
        // The step is held by the sandbox and applies to launches made afterwards, so it is set
        // before LaunchCard in each round.
        ASSERT_EQ(client->Post("/admin/card-step", nlohmann::json{{"step", step}}.dump(), "application/json")->status,
                  200);
        const nlohmann::json data = LaunchCard();
        EXPECT_EQ(data["step"], step);
        // Only "complete" settles the order during the launch itself; the other steps leave it at
        // 0 until something follows.
        EXPECT_EQ(StateOf(data["order_no"]), std::string(step) == "complete" ? 3 : 0);
        // Both sides are booleans, so this demands an empty url for "complete" and "wait_form" and
        // a filled one for "webview" and "browser". The next two lines work alike: fields come
        // only with "wait_form", helpers only with "webview".
        EXPECT_EQ(data["url"] == "", std::string(step) == "complete" || std::string(step) == "wait_form");
        EXPECT_EQ(data["fields"].empty(), std::string(step) != "wait_form");
        EXPECT_EQ(data["helpers"].empty(), std::string(step) != "webview");
    }
}

// The game opens the helper with the app secret and the IV before "#", then Base64-decodes it.
TEST_F(CheckoutTest, TheCardHelperScriptOpensWithTheAppSecret) {
    const std::string content = LaunchCard()["helpers"][0]["content"];
    const auto hash = content.find('#');
    // The content is a 16-character IV, "#" and then the ciphertext. This is an ASSERT because the
    // cuts below rely on the position.
    ASSERT_EQ(hash, 16u);
    const auto opened = AESTool(TestKeys().payCenterAppSecret, content.substr(0, hash)).Decipher(content.substr(hash + 1));
    ASSERT_TRUE(opened.ok()) << opened.error;
    // Decrypting gives Base64 text and not yet the script, so a second decoding is needed.
    const auto script = Base64Decode(*opened.value);
    ASSERT_TRUE(script);
    EXPECT_NE(ToText(*script).find("function all()"), std::string::npos);
}

TEST_F(CheckoutTest, ThePaypalLaunchAnswersTheStepATestAsksFor) {
    struct Case {
        const char* step;
        bool hasPage;
        int state;
    };
    for (const Case& c : {Case{"webview", true, 0}, Case{"browser", true, 0}, Case{"complete", false, 3},
                          Case{"wait_form", false, 0}}) {
        SCOPED_TRACE(c.step);
        Admin("/admin/paypal-step", {{"step", c.step}});
        const nlohmann::json data = LaunchPaypal();
        EXPECT_EQ(data["step"], c.step);
        // The state is checked both in the launch reply and in the stored order, so the two cannot
        // drift apart.
        EXPECT_EQ(data["status"], c.state);
        EXPECT_EQ(StateOf(data["order_no"]), c.state);
        EXPECT_EQ(data["url"] != "", c.hasPage);
    }
    // An unknown step is refused, so a typing mistake in a test does not quietly leave the former
    // step in force.
    EXPECT_EQ(client->Post("/admin/paypal-step", R"({"step":"teleport"})", "application/json")->status, 400);
}

// The card page's helper reaches the game the same from both servers, and only on that page.
TEST_F(CheckoutTest, BothServersHandTheSameHelperForTheCardPage) {
    const nlohmann::json launch = LaunchCard();
    const std::string content = launch["helpers"][0]["content"];
    const auto opened =
        AESTool(TestKeys().payCenterAppSecret, content.substr(0, 16)).Decipher(content.substr(17));
    ASSERT_TRUE(opened.ok()) << opened.error;
    const nlohmann::json credit = Json(PostCharge("charge/create/credit_card", {{"charge_id", "7"}}))["data"];
    const nlohmann::json script = credit["javascript"][0];
    // The charge server hands over the Base64 text that the pay center encrypts, so it equals the
    // decrypted content without a further decoding.
    EXPECT_EQ(script["script"], *opened.value);
    EXPECT_EQ(script["sub_string"], launch["helpers"][0]["sub_string"]);
    // The helper's fragment must occur in the card page's address but in none of the monitored
    // fragments; otherwise the helper would also match addresses that end the checkout.
    EXPECT_NE(std::string(credit["url"]).find(std::string(script["sub_string"])), std::string::npos);
    for (const std::string fragment : launch["monitor"]["sub_string"])
        EXPECT_EQ(fragment.find(std::string(script["sub_string"])), std::string::npos) << fragment;
    const std::string source = ToText(*Base64Decode(std::string(script["script"])));
    EXPECT_NE(source.find(HelperScript::kRanTitle), std::string::npos);
}

TEST_F(CheckoutTest, AnOrderQueryReportsTheStateAndAnEarlyCloseAbandonsTheOrder) {
    const std::string paid = LaunchPaypalOrder(), closed = LaunchPaypalOrder();
    client->Post("/checkout/paypal/pay", httplib::Params{{"order_no", paid}});
    // The same query leaves a paid order at 3 but turns an unpaid one into 9. Each query has its
    // own nonce, as a nonce reused with other parameters is refused.
    EXPECT_EQ(Json(PostPayCenter("client/orders/query", "q1", {{"order_no", paid}, {"pay_status", "0"}}))["data"]["status"], 3);
    EXPECT_EQ(Json(PostPayCenter("client/orders/query", "q2", {{"order_no", closed}, {"pay_status", "0"}}))["data"]["status"], 9);
    // This is the status of the reply as a whole, where 1 means success, and not the order state
    // under "data".
    EXPECT_EQ(Json(PostPayCenter("client/orders/query", "q3", {{"order_no", "PC0"}}))["status"], 0);
}

TEST_F(CheckoutTest, TheChargeServerOrderCommitsThroughTheWebview) {
    const nlohmann::json created = Json(PostCharge("charge/create/", {{"name", "paypal"}, {"charge_id", "7"}}));
    const std::string url = created["data"]["url"];
    // Skips the 9 characters of "order_no=" and takes the rest, which requires order_no to be the
    // last parameter of the URL.
    const std::string orderNo = url.substr(url.find("order_no=") + 9);
    client->Post("/checkout/paypal/pay", httplib::Params{{"order_no", orderNo}});
    // The commit names the charge server's order_id, while the page was paid by order_no; status 3
    // shows that both lead to the same order.
    const nlohmann::json commit = Json(PostCharge(
        "charge/webview/commit", {{"order_id", created["data"]["order_id"]}, {"end_url", url}}));
    EXPECT_EQ(commit["code"], 0);
    EXPECT_EQ(commit["data"]["status"], 3);
    EXPECT_EQ(Json(PostCharge("charge/webview/commit", {{"order_id", "paypal_0"}}))["code"], 20001);
}

TEST_F(CheckoutTest, AChargeServerOrderStartsInTheRiskPeriodATestAsksFor) {
    Admin("/admin/charge-risk", {{"seconds", 120}});
    // The end time is set between this reading and the later one, so it must lie from before + 120
    // to now + 120. An exact comparison would fail whenever a second passes in between.
    const std::int64_t before = WallClock::NowSeconds();
    const nlohmann::json risky = CreateCharge();
    EXPECT_EQ(risky["step"], "risk_control");
    EXPECT_GE(risky["risk_charge_end_time"].get<std::int64_t>(), before + 120);
    EXPECT_LE(risky["risk_charge_end_time"].get<std::int64_t>(), WallClock::NowSeconds() + 120);

    Admin("/admin/charge-risk", {{"seconds", 0}});
    const nlohmann::json calm = CreateCharge();
    EXPECT_EQ(calm["step"], "webview");
    // Zero seconds switches the risk period off, and the field is then left out altogether, not
    // sent as 0.
    EXPECT_FALSE(calm.contains("risk_charge_end_time"));
}

}  // namespace
}  // namespace holdout::paysandbox
