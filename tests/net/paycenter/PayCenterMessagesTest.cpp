/*
 * Constructs one request of each pay center message and compares its path, repeat count, spacing,
 * timeout and last parameter with a table. The test calls no send, so the values checked are those
 * the constructors leave behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "net/paycenter/GetMerchantRequest.h"
#include "net/paycenter/LaunchApplePayRequest.h"
#include "net/paycenter/LaunchCreditCardRequest.h"
#include "net/paycenter/LaunchPaypalRequest.h"
#include "net/paycenter/QueryOrderRequest.h"
#include "net/support/NetFixture.h"

namespace holdout {
namespace {

using PayCenterMessages = NetFixture;

TEST_F(PayCenterMessages, EachFixesItsPathAttemptsAndOwnParameters) {
    // Starts from the fixture's settings and must be in use before the table constructs its
    // requests, since the last check expects b42 in a parameter that is already stored.
    ServerConfig config = ServerSettings::Config();
    config.buildCode = "b42";
    ServerSettings::Use(config);
    struct Case {
        std::shared_ptr<PayCenterRequest> request;
        const char* api;
        int repeat;
        float space;
        int timeout;
        const char* lastKey;
    };
    const Case cases[] = {
        {std::make_shared<LaunchPaypalRequest>(), "payments/paypal", 5, 1, 30, "app_user_id"},
        {std::make_shared<LaunchCreditCardRequest>(), "payments/credit_card", 5, 1, 30, "app_user_id"},
        {std::make_shared<LaunchApplePayRequest>(), "payments/apple_pay", 5, 1, 30, "app_user_id"},
        {std::make_shared<GetMerchantRequest>(nullptr, "eu"), "pay/merchant", 5, 1, 30, "version"},
        {std::make_shared<QueryOrderRequest>(nullptr, "PC-9"), "client/orders/query", 5, 2, 60, "order_no"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.request->api, c.api);
        EXPECT_EQ(c.request->repeat, c.repeat) << c.api;
        EXPECT_EQ(c.request->repeatSpace, c.space) << c.api;
        EXPECT_EQ(c.request->timeout, c.timeout) << c.api;
        // A request's own parameters follow the common ones. Ending in app_user_id, the last
        // common key, means the three launch requests add none of their own.
        EXPECT_EQ(c.request->Params.list().back().key, c.lastKey) << c.api;
    }
    // Index 3 is the merchant row, so a row inserted above it shifts this index.
    EXPECT_EQ(ParamText(cases[3].request->Params.Find("version")->value), "b42");
}

}  // namespace
}  // namespace holdout
