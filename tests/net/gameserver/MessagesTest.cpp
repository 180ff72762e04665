/*
 * Checks what each concrete request fixes when it is constructed, and that its path leads to a
 * reply parser. A constructor sets the path, the parameters and the retry settings, which the
 * first test compares with a table. ResponseParser is keyed by the same path, so the path ties a
 * request to the type of its reply. The last test follows that route through a good reply, a badly
 * typed one and an unknown path.
 */
#include <gtest/gtest.h>

#include <memory>
#include <regex>

#include "net/gameserver/ChargeChannelPayCRequest.h"
#include "net/gameserver/ChargeChannelRequest.h"
#include "net/gameserver/ChargeCreateCreditRequest.h"
#include "net/gameserver/ChargeCreateRequest.h"
#include "net/gameserver/ChargeFormCommitRequest.h"
#include "net/gameserver/ChargeMallRequest.h"
#include "net/gameserver/ChargeRecommendChannelRequest.h"
#include "net/gameserver/ChargeWebviewCommitRequest.h"
#include "net/gameserver/CraeteOrderPayCRequest.h"
#include "net/gameserver/KYCCompleteRequest.h"
#include "net/gameserver/KYCOptionalGetRewardRequest.h"
#include "net/gameserver/KYCOptionalInfoRequest.h"
#include "net/gameserver/KYCStatusRequest.h"
#include "net/gameserver/KYCTokenRequest.h"
#include "net/gameserver/QueryOrderPayCRequest.h"
#include "net/support/NetFixture.h"

namespace holdout {
namespace {

using Messages = NetFixture;

// Joins the parameter names with commas in list order, so a changed order fails a test just as a
// missing name does; a request without parameters gives an empty string.
std::string Keys(const HttpRequest& r) {
    std::string keys;
    for (const RequestParam& p : r.Params.list()) keys += (keys.empty() ? "" : ",") + p.key;
    return keys;
}

TEST_F(Messages, EachFixesItsPathParametersAndAttempts) {
    // One row holds the constructed request and then the values expected of it; space is compared
    // with repeatSpace, the setting that goes with repeat.
    struct Case {
        std::shared_ptr<HttpRequest> request;
        const char* api;
        const char* keys;
        int repeat;
        float space;
        int timeout;
        bool callOnce;
    };
    // Rows that repeat more than once also set callOnce and a space of 0, except the KYC reward,
    // which repeats 3 times with a space of 1 and callOnce off. The two webview rows differ in
    // their arguments: an empty end URL and empty URL parameters are left out of the list, not
    // added as empty values.
    const Case cases[] = {
        {std::make_shared<ChargeMallRequest>(), "charge/mall", "", 1, 1, 15, false},
        {std::make_shared<ChargeChannelRequest>(), "charge/channel", "", 1, 1, 15, false},
        {std::make_shared<ChargeChannelPayCRequest>(), "payment/user/channel", "", 1, 1, 15, false},
        {std::make_shared<ChargeRecommendChannelRequest>(), "charge/recommend/channel", "", 1, 1, 15, false},
        {std::make_shared<ChargeCreateRequest>(nullptr, "paypal", "PayPal", 7), "charge/create/paypal", "name,charge_id", 1, 1, 15, false},
        {std::make_shared<ChargeCreateCreditRequest>(), "charge/create/credit_card", "", 1, 1, 15, false},
        {std::make_shared<ChargeFormCommitRequest>(), "charge/form/commit", "", 1, 1, 150, false},
        {std::make_shared<ChargeWebviewCommitRequest>(nullptr, "o-1", "https://x/end", "a=1"), "charge/webview/commit", "order_id,end_url,url_params", 5, 0, 150, true},
        {std::make_shared<ChargeWebviewCommitRequest>(nullptr, "o-1", "", ""), "charge/webview/commit", "order_id", 5, 0, 150, true},
        {std::make_shared<CraeteOrderPayCRequest>(nullptr, "paypal", 3, 1), "payment/order", "name,charge_id,use_channel_recommend,session_id", 1, 1, 15, false},
        {std::make_shared<QueryOrderPayCRequest>(nullptr, "a-1"), "payment/query", "app_order_id", 3, 0, 60, true},
        {std::make_shared<KYCStatusRequest>(nullptr, "L1"), "kyc/status", "kyc_level", 1, 1, 15, false},
        {std::make_shared<KYCTokenRequest>(nullptr, "L1"), "kyc/token", "kyc_level", 1, 1, 15, false},
        {std::make_shared<KYCOptionalInfoRequest>(nullptr, "L1"), "kyc/info", "kyc_level", 1, 1, 15, false},
        {std::make_shared<KYCOptionalGetRewardRequest>(nullptr, "L1"), "kyc/reward", "kyc_level", 3, 1, 15, false},
        {std::make_shared<KYCCompleteRequest>(nullptr, "L1", 2), "kyc/submit", "kyc_level,kyc_type", 1, 1, 15, false},
    };
    for (const Case& c : cases) {
        const HttpRequest& r = *c.request;
        EXPECT_EQ(r.api, c.api);
        EXPECT_EQ(Keys(r), c.keys) << c.api;
        EXPECT_EQ(r.repeat, c.repeat) << c.api;
        EXPECT_EQ(r.repeatSpace, c.space) << c.api;
        EXPECT_EQ(r.timeout, c.timeout) << c.api;
        EXPECT_EQ(r.CallOnceWhenError, c.callOnce) << c.api;
        // Raw body, zip and encryption start switched off, so a caller has to ask for them on the
        // request.
        EXPECT_FALSE(r.useRawData || r.zip || r.isEncrypt) << c.api;
        // A path without a parser would turn even a good reply into code 100000, so a new request
        // type needs its registration too.
        EXPECT_TRUE(ResponseParser::IsRegistered(c.api)) << c.api;
    }
}

TEST_F(Messages, ValuesKeepTheirTypesAndSessionIdsAreRandom) {
    ChargeCreateRequest create(nullptr, "paypal", "PayPal", 7);
    // The comparison covers the held type as well as the value: a charge_id stored as the text 7
    // would not equal the integer 7.
    EXPECT_EQ(create.Params.Find("charge_id")->value, ParamValue(std::int32_t{7}));
    // The second argument goes into the path and the third into this parameter, so the two
    // spellings must not be swapped.
    EXPECT_EQ(create.Params.Find("name")->value, ParamValue(std::string("PayPal")));
    CraeteOrderPayCRequest order(nullptr, "paypal", 3, 1);
    std::string session = ParamText(order.Params.Find("session_id")->value);
    // The session id is random, so only its shape can be checked: 32 digits or lower-case letters.
    EXPECT_TRUE(std::regex_match(session, std::regex("[0-9a-z]{32}"))) << session;

    ChargeWebviewCommitRequest commit(nullptr, "o-1", "", "");
    commit.AddParam("timestamp", 10);
    FormBody form;
    commit.SetRequestFields(form);
    // Counting the sent fields shows that the empty arguments do not reappear as blank entries
    // when the form is built.
    EXPECT_EQ(form.fields.size(), 3u) << "order_id, timestamp and signature only";
}

TEST_F(Messages, RegisteredParsersGiveTheReplyTypeOrTheirErrors) {
    ChargeCreateRequest create(nullptr, "card", "Card", 1);
    auto reply = ResponseParser::ToObject("charge/create/card", R"({"code":0,"data":{"order_id":"o","url":"https://p"}})");
    // The parser returns a pointer to the base type; the cast proves that the path selected the
    // derived reply, whose data member the base does not have.
    auto* typed = dynamic_cast<ChargeCreateResponse*>(reply.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->data.url, "https://p");

    auto bad = ResponseParser::ToObject("charge/create/card", R"({"code":0,"data":{"charge_id":"seven"}})");
    // A failed mapping still yields a reply object, so callers look at code and error, and the
    // error gives the member's path from the top of the reply.
    EXPECT_EQ(bad->code, 100000);
    EXPECT_NE(bad->error.find("data.charge_id: expected an integer"), std::string::npos) << bad->error;

    auto unknown = ResponseParser::ToObject("charge/nowhere", "{}");
    EXPECT_EQ(unknown->code, 100000);
    // With no parser for the path, the text is not mapped at all: even {}, which is a valid plain
    // reply, gives code 100000 and an error that names the path.
    EXPECT_EQ(unknown->error, "[charge/nowhere]: error=未注册解析器");
}

}  // namespace
}  // namespace holdout
