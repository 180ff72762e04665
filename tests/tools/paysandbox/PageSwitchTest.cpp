// The checkout page switches: the hop through the second host name, the slow page and the Pay
// that never lands.

#include <chrono>
#include <future>

#include "SandboxFixture.h"
#include "paysandbox/sandbox/CheckoutPages.h"
#include "paysandbox/sandbox/CheckoutUrls.h"

namespace holdout::paysandbox {
namespace {

using namespace std::chrono_literals;

// A page with its Pay button.
struct PageCase {
    const char* name;
    // Called inside the test's loop, after the switches are set; each call makes a new order.
    std::function<std::string()> launch;  // makes an order and returns its page address
    const char* payAction;
    // What the button sends besides `order_no`, which each test adds to a copy once the order
    // exists.
    httplib::Params payFields;
};

class PageSwitchTest : public SandboxFixture {
protected:
    // Every launch that hands out a page, from both servers.
    std::vector<PageCase> PageCases() {
        // Only the card page asks for a code; the PayPal pages send nothing but the order number.
        const httplib::Params code{{"code", CheckoutPages::kSecureCode}};
        auto url = [](const nlohmann::json& data) { return std::string(data["url"]); };
        return {
            {"pay-center PayPal", [=, this] { return url(LaunchPaypal()); }, "/checkout/paypal/pay", {}},
            {"pay-center card", [=, this] { return url(LaunchCard()); }, "/checkout/3ds/pay", code},
            {"charge-server PayPal", [=, this] { return url(CreateCharge()); }, "/checkout/paypal/pay", {}},
        };
    }

    // A page fetched on a connection of its own, while the test goes on.
    std::future<httplib::Result> GetLater(const std::string& path) {
        // The port is copied before the thread starts, so the thread touches neither the fixture
        // nor its client. The returned future waits for the thread when destroyed, so a test can't
        // end with the request still running.
        return std::async(std::launch::async, [port = sandbox->port(), path] {
            httplib::Client own("127.0.0.1", port);
            // Long enough that the client's own timeout does not end a delayed page first.
            own.set_read_timeout(120, 0);
            return own.Get(path.c_str());
        });
    }
};

TEST_F(PageSwitchTest, RedirectHopsToTheSecondHostNameWherePayLands) {
    Admin("/admin/checkout", {{"redirect", true}});
    httplib::Client second("localhost", sandbox->port());
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        const std::string url = c.launch(), path = PathOf(url), orderNo = OrderNoOf(url);
        // `rfind(x, 0) == 0` means "starts with x". PathOf cuts the base address off by its length
        // alone, so `path` is right only when this holds.
        ASSERT_EQ(url.rfind(sandbox->baseUrl(), 0), 0u) << "the launch names the first host: " << url;

        const auto hop = client->Get(path.c_str());
        ASSERT_TRUE(hop);
        EXPECT_EQ(hop->status, 302);
        // The hop keeps path and query, so the order number travels along. The client does not
        // follow redirects by default, which is why the 302 can be seen here.
        EXPECT_EQ(hop->get_header_value("Location"), sandbox->secondHostUrl() + path);
        EXPECT_EQ(StateOf(orderNo), 0) << "the hop is not the page";

        const auto page = second.Get(path.c_str());
        ASSERT_TRUE(page) << "localhost does not reach the sandbox here";
        EXPECT_EQ(page->status, 200);
        // Showing the page is what moves the order from 0 to 1.
        EXPECT_EQ(StateOf(orderNo), 1);

        httplib::Params fields = c.payFields;
        // `fields` is a copy, so one order's number never ends up in the case's own fields.
        fields.emplace("order_no", orderNo);
        const auto landed = second.Post(c.payAction, fields);
        ASSERT_TRUE(landed);
        EXPECT_EQ(landed->status, 303);
        EXPECT_EQ(landed->get_header_value("Location").rfind(CheckoutUrls::kReturnPath, 0), 0u);
        EXPECT_EQ(StateOf(orderNo), 3);
    }
    // With the switch off, the first host serves the page directly again.
    Admin("/admin/checkout", {{"redirect", false}});
    EXPECT_EQ(client->Get(PathOf(LaunchPaypal()["url"]).c_str())->status, 200);
}

TEST_F(PageSwitchTest, ASlowPageAnswersAfterItsDelayAndHoldsNothingElseBack) {
    constexpr int kDelayMs = 500;
    Admin("/admin/checkout", {{"delay_ms", kDelayMs}});
    const std::string url = LaunchPaypal()["url"], orderNo = OrderNoOf(url);
    // Taken before the request goes out, so the measured time covers the whole delay. Only a lower
    // bound is checked, so a slow machine can't break that check.
    const auto start = std::chrono::steady_clock::now();
    std::future<httplib::Result> page = GetLater(PathOf(url));

    // Without this wait the state could be read before the request has even reached the sandbox,
    // and a 0 would prove nothing.
    sandbox->stopFlag().AwaitSleepers(1);  // the page is being held back
    EXPECT_EQ(AdminState()["orders"][0]["status"], 0) << "the page counts as shown only once it answers";
    // Waiting for 0 s only asks whether the page is done: it must still be held back although the
    // admin call has already returned.
    EXPECT_EQ(page.wait_for(0s), std::future_status::timeout) << "the admin call waited for the page";
    const httplib::Result shown = page.get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->status, 200);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kDelayMs));
    EXPECT_EQ(StateOf(orderNo), 1);
}

TEST_F(PageSwitchTest, AStopCutsASlowPageShort) {
    // Ten minutes, the longest delay the switch accepts: 600001 is refused further down.
    Admin("/admin/checkout", {{"delay_ms", 600000}});
    std::future<httplib::Result> page = GetLater(PathOf(LaunchPaypal()["url"]));
    sandbox->stopFlag().AwaitSleepers(1);
    const auto start = std::chrono::steady_clock::now();
    // TearDown calls Stop again, so a second Stop must do no harm.
    sandbox->Stop();
    // Far below the ten minutes, so a Stop that sat out the delay would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    const httplib::Result cut = page.get();
    // The cut request may end with no reply at all or with an error status, but not with the page.
    EXPECT_TRUE(!cut || cut->status != 200);
}

TEST_F(PageSwitchTest, NeverLandKeepsPayOnAPendingPageOffEveryEndFragment) {
    Admin("/admin/checkout", {{"never_land", true}});
    for (const PageCase& c : PageCases()) {
        SCOPED_TRACE(c.name);
        const std::string url = c.launch(), orderNo = OrderNoOf(url);
        // Opening the page first brings the order to 1, the state it must still have after Pay.
        client->Get(PathOf(url).c_str());
        httplib::Params fields = c.payFields;
        fields.emplace("order_no", orderNo);
        const auto paid = client->Post(c.payAction, fields);
        ASSERT_TRUE(paid);
        EXPECT_EQ(paid->status, 303);
        const std::string pending = paid->get_header_value("Location");
        EXPECT_EQ(pending.rfind(CheckoutUrls::kPendingPath, 0), 0u) << pending;
        // A single one of these fragments in the address would make a pending page look like an
        // end page.
        for (const std::string& fragment : CheckoutUrls::MonitorFragments())
            EXPECT_EQ(pending.find(fragment), std::string::npos) << pending;
        const auto shown = client->Get(pending.c_str());
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->status, 200);
        // A missing header reads as an empty string.
        EXPECT_EQ(shown->get_header_value("Location"), "") << "the pending page goes nowhere";
        EXPECT_EQ(StateOf(orderNo), 1) << "the order stays open until the player closes the page";
    }
    // Cancel still lands, and the close after a pending Pay abandons the order.
    const std::string orderNo = LaunchPaypal()["order_no"];
    // never_land is still on here and holds back only Pay.
    EXPECT_EQ(client->Post(CheckoutUrls::kCancelPath, httplib::Params{{"order_no", orderNo}})
                  ->get_header_value("Location")
                  .rfind(CheckoutUrls::kCancelPath, 0),
              0u);
    const std::string pendingNo = LaunchPaypal()["order_no"];
    // Pay alone leaves this order open; the query below, with `pay_status` 0, is what ends it.
    client->Post("/checkout/paypal/pay", httplib::Params{{"order_no", pendingNo}});
    const nlohmann::json closed = Json(
        PostPayCenter("client/orders/query", NextNonce(), {{"order_no", pendingNo}, {"pay_status", "0"}}));
    EXPECT_EQ(closed["data"]["status"], 9);
}

TEST_F(PageSwitchTest, TheCheckoutSwitchChangesOnlyTheMembersGivenAndRefusesTheRest) {
    // The second call names only `never_land`; the final check shows that the 5 ms and the
    // redirect of the first call survive it.
    Admin("/admin/checkout", {{"redirect", true}, {"delay_ms", 5}});
    Admin("/admin/checkout", {{"never_land", true}});
    // In turn: no member, a wrong type, a delay below and one above the range, a fraction, an
    // unknown member alone, one beside a valid member, and a body that is no object.
    for (const char* body :
         {"{}", R"({"redirect":"yes"})", R"({"delay_ms":-1})", R"({"delay_ms":600001})",
          R"({"delay_ms":1.5})", R"({"speed":1})", R"({"never_land":true,"typo":1})", "[]"}) {
        const auto refused = client->Post("/admin/checkout", body, "application/json");
        ASSERT_TRUE(refused);
        EXPECT_EQ(refused->status, 400) << body;
    }
    // The two accepted calls put together, so no refused body has replaced a value.
    EXPECT_EQ(AdminState()["checkout"],
              (nlohmann::json{{"redirect", true}, {"delay_ms", 5}, {"never_land", true}}));
}

}  // namespace
}  // namespace holdout::paysandbox
