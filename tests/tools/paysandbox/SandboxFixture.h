#pragma once
// A sandbox on a free loopback port with known keys, and a client that signs the way the game
// does. Tests talk to it over real sockets.

#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>

#include "paysandbox/sandbox/PaySandbox.h"
#include "paysandbox/sandbox/SandboxLog.h"
#include "paysandbox/sandbox/Signatures.h"
#include "paysandbox/sandbox/WallClock.h"

namespace holdout::paysandbox {

using Fields = std::map<std::string, std::string>;

inline SandboxKeys TestKeys() {
    return {"test-auth-key", "0123456789abcdef", true, "test-app", "test-secret-0123456789abcdef0123"};
}

class SandboxFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SandboxLog::SetEchoToStderr(false);
        SandboxSettings settings;
        settings.keys = TestKeys();
        sandbox = std::make_unique<PaySandbox>(settings);
        std::string error;
        ASSERT_TRUE(sandbox->Bind(error)) << error;
        sandbox->Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", sandbox->port());
        client->set_read_timeout(10, 0);
    }
    void TearDown() override { sandbox->Stop(); }

    static std::string Now() { return std::to_string(WallClock::NowSeconds()); }

    static ReceivedParams ToParams(const Fields& fields) {
        ReceivedParams params;
        for (const auto& [key, value] : fields) params.Add(key, value);
        return params;
    }

    // A charge-server form post, timestamped now and signed with `authKey`.
    httplib::Result PostCharge(const std::string& api, Fields fields, const std::string& authKey = TestKeys().authKey) {
        fields.emplace("timestamp", Now());
        fields["signature"] = ChargeServerSignature(ToParams(fields), false, authKey);
        return client->Post(("/api/" + api).c_str(), httplib::Params(fields.begin(), fields.end()));
    }

    // A pay-center form post with the nonce, app key, user id and a timestamp the game adds.
    httplib::Result PostPayCenter(const std::string& api, const std::string& nonce, Fields fields,
                                  const std::string& secret = TestKeys().payCenterAppSecret) {
        return PostPayCenterWith(*client, api, nonce, std::move(fields), secret);
    }
    // The same from a client of the caller's own, as each thread of a concurrent test has.
    static httplib::Result PostPayCenterWith(httplib::Client& from, const std::string& api, const std::string& nonce,
                                             Fields fields, const std::string& secret = TestKeys().payCenterAppSecret) {
        fields.emplace("nonce", nonce);
        fields.emplace("app_key", TestKeys().payCenterAppKey);
        fields.emplace("app_user_id", "12345");
        fields.emplace("timestamp", Now());
        fields["signature"] = PayCenterSignature(ToParams(fields), secret);
        return from.Post(("/api/v1/" + api).c_str(), httplib::Params(fields.begin(), fields.end()));
    }

    static nlohmann::json Json(const httplib::Result& result) {
        return result ? nlohmann::json::parse(result->body, nullptr, false) : nlohmann::json();
    }

    // A launch of its own app order id unless one is given: an app order id names one order.
    Fields PaypalLaunch(const std::string& appOrderId = "") {
        return {{"app_order_id", appOrderId.empty() ? NextAppOrderId() : appOrderId},
                {"amount", "5"},
                {"callback_url", "app:"},
                {"currency", "USD"}};
    }

    // The "data" of a pay-center launch, each with a fresh nonce.
    nlohmann::json LaunchPaypal() {
        return Json(PostPayCenter("payments/paypal", NextNonce(), PaypalLaunch()))["data"];
    }
    nlohmann::json LaunchCard() {
        Fields card = PaypalLaunch();
        card.insert({{"card_number", "4111111111111111"}, {"cvc", "123"}, {"year", "2030"}, {"month", "12"}});
        return Json(PostPayCenter("payments/credit_card", NextNonce(), card))["data"];
    }
    // The "data" of a charge-server PayPal order.
    // Each a purchase of its own: the same form sent again would be the first one again.
    nlohmann::json CreateCharge() {
        return Json(PostCharge("charge/create/", {{"name", "paypal"}, {"charge_id", "7"}, {"purchase", NextNonce()}}))["data"];
    }
    std::string NextNonce() { return "nonce" + std::to_string(++nonces_); }
    std::string NextAppOrderId() { return "2024-3-7-1-100001-" + std::to_string(12345 + ++appOrderIds_); }

    // A switch set over the admin endpoint; the test stops when it is refused.
    void Admin(const std::string& path, const nlohmann::json& body) {
        const auto result = client->Post(path.c_str(), body.dump(), "application/json");
        ASSERT_TRUE(result);
        ASSERT_EQ(result->status, 200) << path << " " << result->body;
    }
    nlohmann::json AdminState() { return Json(client->Get("/admin/state")); }
    int StateOf(const std::string& orderNo) {
        return static_cast<int>(sandbox->orders().FindByOrderNo(orderNo)->status);
    }
    // "/checkout/..." of a page address, and the order number it carries.
    std::string PathOf(const std::string& url) { return url.substr(sandbox->baseUrl().size()); }
    static std::string OrderNoOf(const std::string& url) { return url.substr(url.find("order_no=") + 9); }

    std::unique_ptr<PaySandbox> sandbox;
    std::unique_ptr<httplib::Client> client;

private:
    int nonces_ = 0;
    int appOrderIds_ = 0;
};

}  // namespace holdout::paysandbox
