/*
 * Sets faults on single paths through /admin/fault and checks how the replies of those paths
 * change: an error status, broken or empty bodies, a dropped connection or a delay. Switch
 * installs a fault and the test then sends ordinary signed requests. A fault stays until its count
 * is used up or the kind "none" clears it.
 */
#include <chrono>
#include <thread>

#include "SandboxFixture.h"

namespace holdout::paysandbox {
namespace {

class FaultTest : public SandboxFixture {
protected:
    // A failing ASSERT leaves only this helper, not the test that called it.
    void Switch(const nlohmann::json& fault) {
        const auto result = client->Post("/admin/fault", fault.dump(), "application/json");
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << result->body;
    }
};

TEST_F(FaultTest, EachKindDamagesTheReplyOfItsPathOnly) {
    struct Case {
        const char* kind;
        // Takes the raw result, because a dropped connection yields no response to look into.
        std::function<void(const httplib::Result&)> check;
    };
    const Case cases[] = {
        {"http500", [](const httplib::Result& r) { ASSERT_TRUE(r); EXPECT_EQ(r->status, 500); }},
        {"malformed_json",
         [](const httplib::Result& r) {
             ASSERT_TRUE(r);
             EXPECT_EQ(r->status, 200);
             EXPECT_TRUE(nlohmann::json::parse(r->body, nullptr, false).is_discarded()) << r->body;
         }},
        {"empty_body", [](const httplib::Result& r) { ASSERT_TRUE(r); EXPECT_EQ(r->body, ""); }},
        {"drop", [](const httplib::Result& r) { EXPECT_FALSE(r) << "got a reply"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The path is the same in each round, so a new fault must replace the one before it.
        Switch({{"path", "/api/charge/mall"}, {"kind", c.kind}});
        c.check(PostCharge("charge/mall", {}));
        // A second path is asked while the fault is active, to show that it stays confined to its
        // own.
        EXPECT_EQ(Json(PostCharge("charge/channel", {}))["code"], 0);
    }
}

TEST_F(FaultTest, ACountedFaultWearsOffAndAClearedPathBehaves) {
    // This path has no leading slash, unlike the others here, and must work all the same. With a
    // count of 1 the first launch gets the 500 and the second succeeds.
    Switch({{"path", "api/v1/payments/paypal"}, {"kind", "http500"}, {"count", 1}});
    EXPECT_EQ(PostPayCenter("payments/paypal", "n1", PaypalLaunch())->status, 500);
    EXPECT_EQ(Json(PostPayCenter("payments/paypal", "n2", PaypalLaunch()))["status"], 1);

    Switch({{"path", "/api/charge/mall"}, {"kind", "empty_body"}});
    Switch({{"path", "/api/charge/mall"}, {"kind", "none"}});
    EXPECT_EQ(Json(PostCharge("charge/mall", {}))["code"], 0);
}

// The order exists although its reply was lost: the game's retry with the same nonce gets it.
TEST_F(FaultTest, AReplyLostOnTheWayIsReplayedForTheRetry) {
    Switch({{"path", "/api/v1/payments/paypal"}, {"kind", "drop"}, {"count", 1}});
    const Fields launch = PaypalLaunch();
    // The connection is dropped only after the order was made, so the retry must find that order
    // and not add a second one.
    EXPECT_FALSE(PostPayCenter("payments/paypal", "abcdefghij012345", launch));
    const nlohmann::json retry = Json(PostPayCenter("payments/paypal", "abcdefghij012345", launch));
    EXPECT_EQ(retry["status"], 1);
    EXPECT_EQ(sandbox->orders().All().size(), 1u);
}

TEST_F(FaultTest, ADelayHoldsTheReplyBack) {
    Switch({{"path", "/api/charge/mall"}, {"kind", "delay"}, {"delay_ms", 300}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Json(PostCharge("charge/mall", {}))["code"], 0);
    // Only a lower bound, since a busy machine may take longer; the steady clock is unaffected by
    // changes of the system time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}

TEST_F(FaultTest, AStopCutsAnInjectedDelayShort) {
    Switch({{"path", "/api/charge/mall"}, {"kind", "delay"}, {"delay_ms", 60000}});
    std::thread slow([this] { PostCharge("charge/mall", {}); });
    // Without this wait, Stop could run before the request reaches its delay, and the test would
    // prove nothing.
    sandbox->stopFlag().AwaitSleepers(1);  // the reply is being held back
    const auto start = std::chrono::steady_clock::now();
    sandbox->Stop();
    // Ten seconds leaves room for a slow machine and is still far below the delay of 60.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    // A std::thread must be joined before it is destroyed, and the join can return soon only
    // because Stop has ended the delay.
    slow.join();
}

TEST_F(FaultTest, TheAdminEndpointRefusesWhatItDoesNotKnow) {
    // In turn an unknown kind, a missing path, a path that is not a string and a body that is not
    // JSON; all must get a 400, not a lost connection.
    for (const char* body : {R"({"path":"/api/charge/mall","kind":"explode"})", R"({"kind":"drop"})",
                             R"({"path":5,"kind":"drop"})", "not json"}) {
        const auto result = client->Post("/admin/fault", body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, 400) << body;
    }
}

}  // namespace
}  // namespace holdout::paysandbox
