/*
 * Runs the game-side pay center client against the sandbox, covering retries, failed statuses,
 * busy paths, order queries and the helper scripts of a card launch. Callbacks receive the reply
 * as plain text, which the tests collect in replies and turn into typed responses with ToObject().
 * What a callback cannot show is read elsewhere: attempts from the sandbox's request log,
 * signatures from the engine's log, and orders from the admin state. The last test needs no
 * request and feeds hand-made helper data straight to the decryption.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "net/common/AESTool.h"
#include "net/dispatch/SandboxFixture.h"
#include "net/paycenter/LaunchCreditCardRequest.h"
#include "net/paycenter/LaunchCreditCardResponse.h"
#include "net/paycenter/LaunchPaypalRequest.h"
#include "net/paycenter/LaunchPaypalResponse.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "net/paycenter/QueryOrderResponse.h"

namespace holdout {
namespace {

struct PayCenterClientTest : testing::SandboxFixture {
    std::vector<std::string> replies;  // every reply text, in arrival order

    PayCenterRequest::ResultCallback Collect() {
        return [this](const std::string& text) { replies.push_back(text); };
    }
    // The app order id is the only thing that differs between these records, and the reply carries
    // it back, so a test can tell which post was answered.
    std::unique_ptr<LaunchPaypalRequest> Paypal(const std::string& appOrderId) {
        auto record = std::make_unique<LaunchPaypalRequest>(Collect());
        record->AddParam("app_order_id", appOrderId);
        record->AddParam("amount", 9.99);
        record->AddParam("callback_url", baseUrl + "/done");
        record->AddParam("currency", std::string("USD"));
        return record;
    }
    void AwaitReplies(std::size_t count, double seconds = 15) {
        // Counts are running totals, since replies is not cleared within a test. The extra 0.3
        // seconds below let a surplus reply show up and fail the exact comparison.
        EXPECT_TRUE(StepUntil([&] { return replies.size() >= count; }, seconds))
            << replies.size() << " replies";
        StepFor(0.3);
        EXPECT_EQ(replies.size(), count);
    }
    // Takes what follows the mark on each matching log line, that is, the signature. Being a set,
    // it merges equal ones: three attempts signed over the same timestamp would count as 1, not 3.
    std::set<std::string> SignaturesLogged(const std::string& api) const {
        std::set<std::string> signatures;
        std::string mark = "【PayCenterRequest " + api + "】</color>signature=";
        for (const std::string& line : logLines)
            if (std::size_t at = line.find(mark); at != std::string::npos)
                signatures.insert(line.substr(at + mark.size()));
        return signatures;
    }
};

TEST_F(PayCenterClientTest, RetriesKeepTheNonceAndRefreshTheTimestamp) {
    // The fault covers two requests, so attempts one and two are dropped and the third is
    // answered.
    Misbehave("/api/v1/payments/paypal", "drop", 0, 2);
    auto record = Paypal("retry-1");
    // The nonce is already in the record before it is posted, so it can be compared with the one
    // present when the reply arrives.
    std::string nonce = ParamText(record->Params.Find("nonce")->value);
    std::string nonceAtReply;
    PayCenterRequest* inFlight = record.get();  // the dispatcher keeps it until the reply is handled
    // This replaces the callback from Collect(), so it has to append to replies itself or
    // AwaitReplies() would run into its time limit.
    record->OnResult = [&](const std::string& text) {
        nonceAtReply = ParamText(inFlight->Params.Find("nonce")->value);
        replies.push_back(text);
    };
    PayCenterClient::Post(std::move(record));
    AwaitReplies(1);
    EXPECT_EQ(nonceAtReply, nonce);
    // One second apart, each attempt was signed over a new timestamp.
    EXPECT_EQ(SignaturesLogged("payments/paypal").size(), 3u);
    EXPECT_EQ(RequestsSeen("POST", "/api/v1/payments/paypal"), 3);
    // The nonce made the dropped attempts and the answered one the same order.
    EXPECT_EQ(AdminState()["orders"].size(), 1u);
    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    EXPECT_FALSE(reply.IsFailed()) << replies[0];
    EXPECT_EQ(reply.data.app_order_id, "retry-1");
}

TEST_F(PayCenterClientTest, AFailedStatusReachesTheCallerAsAClientMadeReply) {
    Misbehave("/api/v1/payments/paypal", "http500", 0, 1);
    PayCenterClient::Post(Paypal("fails-1"));
    AwaitReplies(1);
    // The sandbox did not write this body. The client builds it from the status line in the pay
    // center's own reply format, so callers parse a failed status the same way as a server reply.
    EXPECT_EQ(
        replies[0],
        R"({"info":"","status":0,"error":{"error_code":0,"error_msg":"HTTP/1.1 500 Internal Server Error"}})");
    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]);
    // The status of 0 in that text makes the reply count as failed, and its error_msg becomes the
    // text shown to the user.
    EXPECT_TRUE(reply.IsFailed());
    EXPECT_EQ(reply.ErrorStringToUser(), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(RequestsSeen("POST", "/api/v1/payments/paypal"), 1) << "a failed status is not retried";
}

TEST_F(PayCenterClientTest, TransferFailuresAreRetriedAndThenSilent) {
    // With no count given the fault stays on, so both attempts allowed below fail.
    Misbehave("/api/v1/payments/paypal", "drop");
    auto record = Paypal("silent-1");
    record->repeat = 2;
    record->repeatSpace = 0;
    PayCenterClient::Post(std::move(record));
    // No callback marks the end here, so the test waits for both signs of it: two requests logged
    // by the sandbox and the path released from uniqueAPIs. The log alone could be complete while
    // the client is still handling the second failure.
    EXPECT_TRUE(StepUntil([&] {
        return RequestsSeen("POST", "/api/v1/payments/paypal") == 2 && PayCenterClient::uniqueAPIs.empty();
    }));
    // Leaves time for a late callback, which would break the expectation of silence.
    StepFor(0.3);
    EXPECT_TRUE(replies.empty());
}

TEST_F(PayCenterClientTest, ASecondPostForABusyPathIsDropped) {
    PayCenterClient::Post(Paypal("first"));
    PayCenterClient::Post(Paypal("second"));
    AwaitReplies(1);
    // One reply for "first" shows that the second post was dropped and did not replace the one in
    // flight.
    EXPECT_EQ(PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]).data.app_order_id, "first");
}

TEST_F(PayCenterClientTest, AnOrderIsQueriedByGetUntilItIsPaid) {
    PayCenterClient::Post(Paypal("query-1"));
    AwaitReplies(1);
    // The query needs the order number given by the server, not the app order id chosen by the
    // client.
    std::string orderNo = PayCenterResponse::ToObject<LaunchPaypalResponse>(replies[0]).data.order_no;
    PayCenterClient::Get(std::make_unique<QueryOrderRequest>(Collect(), orderNo));
    AwaitReplies(2);
    EXPECT_EQ(PayCenterResponse::ToObject<QueryOrderResponse>(replies[1]).data.State(),
              QueryOrderState::Creat);

    httplib::Client admin(baseUrl);
    // The admin call stands in for the customer paying: it moves the order to PaySuccess without a
    // checkout.
    nlohmann::json paid = {{"order_no", orderNo}, {"status", static_cast<int>(QueryOrderState::PaySuccess)}};
    ASSERT_EQ(admin.Post("/admin/order-state", paid.dump(), "application/json")->status, 200);
    // A new record is needed because the first was moved into the client.
    PayCenterClient::Get(std::make_unique<QueryOrderRequest>(Collect(), orderNo));
    AwaitReplies(3);
    auto reply = PayCenterResponse::ToObject<QueryOrderResponse>(replies[2]);
    EXPECT_FALSE(reply.IsFailed());
    EXPECT_EQ(reply.data.State(), QueryOrderState::PaySuccess);
    EXPECT_EQ(reply.data.order_no, orderNo);
    EXPECT_EQ(RequestsSeen("GET", "/api/v1/client/orders/query"), 2);
}

TEST_F(PayCenterClientTest, ACardLaunchBringsHelperScriptsThatDecrypt) {
    auto record = std::make_unique<LaunchCreditCardRequest>(Collect());
    for (auto [key, value] :
         std::initializer_list<std::pair<const char*, std::string>>{{"app_order_id", "card-1"},
                                                                    {"callback_url", baseUrl + "/done"},
                                                                    {"currency", "USD"},
                                                                    {"country", "US"},
                                                                    {"card_number", kCardNumber},
                                                                    {"cvc", kCvc},
                                                                    {"year", "2031"},
                                                                    {"month", "04"},
                                                                    {"first_name", "Ada"},
                                                                    {"last_name", "Lovelace"},
                                                                    {"email", "ada@example.com"},
                                                                    {"white_list", ""}})
        record->AddParam(key, value);
    // The amount is added apart from the loop because it is a number, while the loop passes
    // strings.
    record->AddParam("amount", 4.99);
    PayCenterClient::Post(std::move(record));
    AwaitReplies(1);
    auto reply = PayCenterResponse::ToObject<LaunchCreditCardResponse>(replies[0]);
    ASSERT_FALSE(reply.IsFailed()) << replies[0];
    std::vector<JavaScript> scripts = reply.data.HelperToJavaScript();
    // Helpers that do not decrypt are skipped, so equal sizes mean that each of them did.
    ASSERT_EQ(scripts.size(), reply.data.helpers.size());
    // Two empty lists would pass the size check, and scripts[0] below needs an element.
    ASSERT_FALSE(scripts.empty());
    EXPECT_EQ(scripts[0].sub_string, reply.data.helpers[0].sub_string);
    EXPECT_FALSE(scripts[0].script.empty());
}

TEST_F(PayCenterClientTest, HelperScriptsThatDoNotDecryptAreSkipped) {
    const std::string iv = "0123456789abcdef";
    // Sealed with the app secret that SetUp() put in the settings. HelperToJavaScript() takes no
    // key, so another one here would make even "/ok" fail.
    std::string sealed = *AESTool(kAppSecret, iv).Encrypt("window.ok = 1;").value;
    LaunchCreditCardData data;
    // A usable helper has a sub_string and a script made of a 16-character iv, one "#" and the
    // cipher text. The entries after "/ok" each break one of these: no mark, a second mark, a bad
    // cipher, a 3-character iv, no sub_string, no script. Seven go in and one comes out, and a bad
    // entry does not stop the others.
    data.helpers = {{"/ok", iv + "#" + sealed},
                    {"/no-mark", sealed},
                    {"/two-marks", iv + "#" + sealed + "#x"},
                    {"/bad-cipher", iv + "#bm90IGNpcGhlcg=="},
                    {"/short-iv", "abc#" + sealed},
                    {"", iv + "#" + sealed},
                    {"/empty", ""}};
    std::vector<JavaScript> scripts = data.HelperToJavaScript();
    ASSERT_EQ(scripts.size(), 1u);
    EXPECT_EQ(scripts[0].sub_string, "/ok");
    EXPECT_EQ(scripts[0].script, "window.ok = 1;");
}

}  // namespace
}  // namespace holdout
