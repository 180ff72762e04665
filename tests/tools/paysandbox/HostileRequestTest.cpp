// Requests a broken or hostile client could send: each gets a JSON refusal without internal
// text, makes no order and leaves the sandbox and its admin state working.

#include <thread>

#include "SandboxFixture.h"

namespace holdout::paysandbox {
namespace {

class HostileRequestTest : public SandboxFixture {
protected:
    // The refusal is JSON, tells nothing of the sandbox's inside, and the sandbox still answers.
    void ExpectCleanRefusal(const httplib::Result& result, const std::string& what) {
        ASSERT_TRUE(result) << what << ": no answer";
        EXPECT_FALSE(Json(result).is_discarded()) << what << ": " << result->body.substr(0, 200);
        EXPECT_FALSE(result->has_header("EXCEPTION_WHAT")) << what;
        const nlohmann::json state = AdminState();
        ASSERT_TRUE(state.is_object()) << what << ": the admin state broke";
        EXPECT_TRUE(state["orders"].empty()) << what << ": " << state["orders"].dump();
    }
    // A charge-server form signed as the game signs it, with whatever values it is given.
    httplib::Result PostSigned(const std::string& api, Fields fields) {
        fields["signature"] = ChargeServerSignature(ToParams(fields), false, TestKeys().authKey);
        return client->Post(("/api/" + api).c_str(), httplib::Params(fields.begin(), fields.end()));
    }
};

TEST_F(HostileRequestTest, TheChargeServerRefusesEachCleanly) {
    const std::string deep = std::string(200000, '[');
    struct Case {
        const char* what;
        std::function<httplib::Result()> send;
    };
    const Case cases[] = {
        {"an unsigned deep JSON body",
         [&] { return client->Post("/api/charge/create/", R"({"name":)" + deep, "application/json"); }},
        {"a deep JSON body that closes", [&] {
             return client->Post("/api/charge/create/", R"({"name":)" + deep + std::string(200000, ']') + "}",
                                 "application/json");
         }},
        {"a body over the size limit",
         [&] { return client->Post("/api/charge/create/", std::string(2 << 20, 'x'), "application/json"); }},
        {"a signed timestamp of INT64_MIN",
         [&] { return PostSigned("charge/create/", {{"name", "paypal"}, {"timestamp", "-9223372036854775808"}}); }},
        {"a signed timestamp of INT64_MAX",
         [&] { return PostSigned("charge/create/", {{"name", "paypal"}, {"timestamp", "9223372036854775807"}}); }},
        {"a signed timestamp beyond int64",
         [&] { return PostSigned("charge/create/", {{"name", "paypal"}, {"timestamp", "99999999999999999999"}}); }},
        {"invalid UTF-8 in a signed value",
         [&] { return PostSigned("charge/create/", {{"name", "pay\xffpal"}, {"timestamp", Now()}}); }},
        {"invalid UTF-8 in a signed name",
         [&] { return PostSigned("payment/order", {{"na\xc3me", "paypal"}, {"timestamp", Now()}}); }},
        {"a path no route serves", [&] { return client->Get("/nowhere"); }},
    };
    for (const Case& c : cases) ExpectCleanRefusal(c.send(), c.what);
    EXPECT_EQ(Json(PostSigned("charge/mall", {{"timestamp", Now()}}))["code"], 0);
}

TEST_F(HostileRequestTest, ThePayCenterRefusesEachCleanly) {
    struct Case {
        const char* what;
        Fields fields;
        int errorCode;
    };
    const Case cases[] = {
        {"invalid UTF-8 in app_order_id", {{"app_order_id", "ord\xe2\x82"}, {"amount", "5"}}, 400},
        {"a timestamp of INT64_MIN", {{"app_order_id", "o-1"}, {"amount", "5"}, {"timestamp", "-9223372036854775808"}},
         408},
    };
    int nonce = 0;
    for (const Case& c : cases) {
        const auto result = PostPayCenter("payments/paypal", "hostile" + std::to_string(++nonce), c.fields);
        ExpectCleanRefusal(result, c.what);
        EXPECT_EQ(Json(result)["error"]["error_code"], c.errorCode) << c.what;
    }
}

TEST_F(HostileRequestTest, AnAppOrderIdNamesOneOrderWhateverTheNonce) {
    EXPECT_EQ(Json(PostPayCenter("payments/paypal", "n1", PaypalLaunch("order-1")))["status"], 1);
    const nlohmann::json again = Json(PostPayCenter("payments/credit_card", "n2",
                                                    {{"app_order_id", "order-1"}, {"amount", "5"},
                                                     {"card_number", "4111111111111111"}, {"cvc", "123"},
                                                     {"year", "2030"}, {"month", "12"}}));
    EXPECT_EQ(again["error"]["error_code"], 409);
    EXPECT_EQ(sandbox->orders().All().size(), 1u);
}

// The game resends a lost form unchanged; a second purchase of the same product in the same
// second is the same form too, but comes after the game did something with the first order.
TEST_F(HostileRequestTest, AChargeFormSentAgainIsTheFirstRequestUntilItsOrderIsFollowedUp) {
    const Fields form{{"name", "paypal"}, {"charge_id", "7"}, {"timestamp", Now()}};
    const auto first = PostSigned("charge/create/", form);
    const auto again = PostSigned("charge/create/", form);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(again->body, first->body);
    EXPECT_EQ(sandbox->orders().All().size(), 1u);

    client->Get(PathOf(Json(first)["data"]["url"]).c_str());  // the page was shown
    const auto purchase = PostSigned("charge/create/", form);
    EXPECT_NE(Json(purchase)["data"]["order_id"], Json(first)["data"]["order_id"]);
    EXPECT_EQ(sandbox->orders().All().size(), 2u);
}

// 50 clients at once, each launching orders for app order ids the others launch too, and each
// replaying its nonces as they are and with other parameters.
TEST_F(HostileRequestTest, UnderFiftyClientsOneOrderPerAppOrderIdAndNoReplayedNonceCounts) {
    constexpr int kClients = 50, kRounds = 20, kAppOrderIds = 25;
    std::atomic<int> created{0}, taken{0}, replayedSame{0}, replayRefused{0}, other{0};
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client mine("127.0.0.1", sandbox->port());
            mine.set_read_timeout(20, 0);
            for (int r = 0; r < kRounds; ++r) {
                const std::string nonce = "c" + std::to_string(c) + "r" + std::to_string(r);
                const Fields launch = PaypalLaunch("order-" + std::to_string((c * kRounds + r) % kAppOrderIds));
                // Sent again when the connection fails, as the game's client does: with 50 clients
                // connecting at once, the server's listen queue (5 in cpp-httplib) drops some.
                auto send = [&](const Fields& fields) {
                    httplib::Result result = PostPayCenterWith(mine, "payments/paypal", nonce, fields);
                    for (int attempt = 1; !result && attempt < 5; ++attempt)
                        result = PostPayCenterWith(mine, "payments/paypal", nonce, fields);
                    return result;
                };
                const auto first = send(launch);
                const auto same = send(launch);
                const auto changed = send(PaypalLaunch("elsewhere"));
                if (!first || !same || !changed) {
                    ++other;
                    continue;
                }
                const nlohmann::json reply = Json(first);
                if (reply["status"] == 1) ++created;
                else if (reply["error"]["error_code"] == 409) ++taken;
                else ++other;
                if (same->body == first->body) ++replayedSame;
                if (Json(changed)["error"]["error_code"] == 409) ++replayRefused;
            }
        });
    }
    for (std::thread& t : clients) t.join();

    EXPECT_EQ(other, 0);
    EXPECT_EQ(created, kAppOrderIds);
    EXPECT_EQ(taken, kClients * kRounds - kAppOrderIds);
    EXPECT_EQ(replayedSame, kClients * kRounds);
    EXPECT_EQ(replayRefused, kClients * kRounds);
    const auto orders = sandbox->orders().All();
    EXPECT_EQ(orders.size(), static_cast<std::size_t>(kAppOrderIds));
    std::set<std::string> appOrderIds;
    for (const Order& order : orders) appOrderIds.insert(order.appOrderId);
    EXPECT_EQ(appOrderIds.size(), orders.size());
}

}  // namespace
}  // namespace holdout::paysandbox
