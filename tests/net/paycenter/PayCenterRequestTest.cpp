/*
 * Checks how a pay center request is filled, signed and written out as form fields, a query string
 * or a JSON body. The constructor puts in the common parameters, callers add theirs, and each
 * writer then stamps the time and signs. That is why the tests read the timestamp and signature
 * only after calling a writer. The tests set the server clock where they need a known timestamp.
 */
#include <gtest/gtest.h>

#include <regex>

#include "net/common/JsonFields.h"
#include "net/common/ServerTimeTool.h"
#include "net/paycenter/PayCenterRequest.h"
#include "net/support/NetFixture.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Digest.h"

namespace holdout {
namespace {

using PayCenter = NetFixture;

// One signed pair: amount with 9.99 gives YW1vdW50OS45OQ==& with nothing between key and value.
// The ampersand also follows the last pair, so the secret comes right after it.
std::string Pair(const std::string& key, const std::string& value) { return Base64Encode(key) + Base64Encode(value) + "&"; }

TEST_F(PayCenter, EveryRequestCarriesNonceAppKeyAndUserInThatOrder) {
    PayCenterRequest request;
    ASSERT_EQ(request.Params.list().size(), 3u);
    EXPECT_EQ(request.Params.list()[0].key, "nonce");
    EXPECT_TRUE(std::regex_match(ParamText(request.Params.list()[0].value), std::regex("[a-z0-9]{16}")));
    EXPECT_EQ(ParamText(request.Params.list()[1].value), "app-key");
    EXPECT_EQ(request.Params.list()[2].value, ParamValue(std::int32_t{12345}));
    EXPECT_NE(PayCenterRequest::CreateNoncestr(), PayCenterRequest::CreateNoncestr());
    request.SetWaitName("DepositInfoUI");
    EXPECT_EQ(request.waitName(), "PayC_DepositInfoUI");
}

TEST_F(PayCenter, SignatureIsMd5OverBase64PairsInKeyOrderPlusTheSecret) {
    ServerTimeTool::Set(1600000000);
    PayCenterRequest request;
    request.api = "payments/paypal";
    request.AddParam("amount", 9.99);
    request.AddParam("currency", "USD");
    request.AddParam("callback_url", "");
    FormBody form;
    request.SetRequestFields(form);
    std::string nonce = ParamText(request.Params.Find("nonce")->value);
    std::string stamp = ParamText(request.Params.Find("timestamp")->value);
    // Sorted by key, unlike the form itself, and an empty value still contributes its key. The
    // signature is not part of its own input.
    std::string input = Pair("amount", "9.99") + Pair("app_key", "app-key") + Pair("app_user_id", "12345") +
                        Pair("callback_url", "") + Pair("currency", "USD") + Pair("nonce", nonce) +
                        Pair("timestamp", stamp) + kAppSecret;
    EXPECT_EQ(request.signature, Md5Hex(input));
    EXPECT_EQ(form.fields.back(), (std::pair<std::string, std::string>{"signature", Md5Hex(input)}));
    EXPECT_EQ(form.fields.front().first, "nonce") << "fields go out in insertion order";
    EXPECT_TRUE(Logged("<color=purple>【PayCenterRequest payments/paypal】</color>signature=" + Md5Hex(input)));
}

TEST_F(PayCenter, RetryKeepsTheNonceButRefreshesTimestampAndSignature) {
    ServerTimeTool::Set(1500000000);
    PayCenterRequest request;
    request.api = "client/orders/query";
    request.AddParam("order_no", "PC-1&2");
    std::string first = request.GenGetParams();
    EXPECT_TRUE(std::regex_match(first, std::regex("signature=[0-9a-f]{32}&app_key=app-key&app_user_id=12345&nonce=[a-z0-9]{16}&order_no=PC-1%262&timestamp=1500000000")))
        << first;
    std::string nonce = ParamText(request.Params.Find("nonce")->value);
    // Twenty steps of 0.1 s move the server clock on by 2 s, from 1500000000 to 1500000002.
    for (int i = 0; i < 20; ++i) engine.Step(0.1);
    std::string second = request.GenGetParams();
    EXPECT_EQ(ParamText(request.Params.Find("nonce")->value), nonce);
    EXPECT_EQ(ParamText(request.Params.Find("timestamp")->value), "1500000002");
    // The first 42 characters are "signature=" (10) and the 32 hex digits, so only the signatures
    // are compared.
    EXPECT_NE(first.substr(0, 42), second.substr(0, 42));
}

TEST_F(PayCenter, JsonBodyKeepsNumbersTyped) {
    PayCenterRequest request;
    request.AddParam("amount", 5.0);
    request.AddParam("timestamp", 77);
    Json body = Json::parse(request.GenPostJsonData());
    EXPECT_TRUE(body["amount"].is_number_float());
    EXPECT_EQ(body["app_user_id"], 12345);
    EXPECT_EQ(body["timestamp"], ServerTimeTool::ServerTimeSpanSecondsInt32()) << "always the time of this attempt";
    // Sorted keys would put timestamp last, so this also relies on Json keeping the order of the
    // text.
    EXPECT_EQ((--body.end()).key(), "signature");
    EXPECT_NE(request.GenPostJsonData().find("\"amount\":5.0"), std::string::npos);
}

}  // namespace
}  // namespace holdout
