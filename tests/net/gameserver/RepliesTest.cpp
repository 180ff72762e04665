/*
 * Maps sample JSON into each reply record and checks the values the records derive from it.
 * Response::ToObject does the mapping, and small methods on the data then answer questions such as
 * whether a risk window is open or which message to show. Some answers depend on more than the
 * JSON: the risk check reads the shared server time, and building the extra parameters changes the
 * record. Most samples leave out code, which then reads as 0.
 */
#include <gtest/gtest.h>

#include "net/common/ServerTimeTool.h"
#include "net/gameserver/ChargeChannelPayCResponse.h"
#include "net/gameserver/ChargeChannelResponse.h"
#include "net/gameserver/ChargeCreateCreditResponse.h"
#include "net/gameserver/ChargeCreateResponse.h"
#include "net/gameserver/ChargeFormCommitResponse.h"
#include "net/gameserver/ChargeMallResponse.h"
#include "net/gameserver/ChargeRecommendChannelResponse.h"
#include "net/gameserver/ChargeWebviewCommitResponse.h"
#include "net/gameserver/CraeteOrderPayCResponse.h"
#include "net/gameserver/KYCCompleteResponse.h"
#include "net/gameserver/KYCOptionalGetRewardResponse.h"
#include "net/gameserver/KYCOptionalInfoResponse.h"
#include "net/gameserver/KYCStatusResponse.h"
#include "net/gameserver/KYCTokenResponse.h"
#include "net/gameserver/QueryOrderPayCResponse.h"
#include "net/support/NetFixture.h"

namespace holdout {
namespace {

using Replies = NetFixture;

TEST_F(Replies, RiskWindowEndsWithServerTimeAndHonoursTheException) {
    // The clock stands at about 2000, so an end time of 2100 is still ahead and 1900 has passed.
    ServerTimeTool::Set(2000);
    struct Case { const char* json; bool inRisk; };
    // Both conditions must hold, the risk_control step and an end time still to come. A missing
    // end time counts as no window, and an open window under the webview step does not count
    // either.
    for (auto c : {Case{R"({"step":"risk_control","risk_charge_end_time":2100})", true},
                   Case{R"({"step":"risk_control","risk_charge_end_time":1900})", false},
                   Case{R"({"step":"risk_control"})", false}, Case{R"({"step":"webview","risk_charge_end_time":2100})", false}}) {
        auto create = Response::ToObject<ChargeCreateResponse>(std::string(R"({"code":0,"data":)") + c.json + "}");
        ASSERT_EQ(create.code, 0) << create.error;
        EXPECT_EQ(create.data.IsInRisk(), c.inRisk) << c.json;
    }
    auto excepted = Response::ToObject<CraeteOrderPayCResponse>(
        R"({"data":{"step":"risk_control","risk_charge_end_time":2100,"except_risk_control":true}})");
    // The exception leaves the step as it is and only switches off the window, so the two
    // questions can have different answers for one reply.
    EXPECT_TRUE(excepted.data.IsRiskStep());
    EXPECT_FALSE(excepted.data.IsInRisk());
    EXPECT_TRUE(Response::ToObject<CraeteOrderPayCResponse>(R"({"data":{"step":"risk_user"}})").data.IsRiskUser());
}

TEST_F(Replies, CardReplyDerivesChannelAndErrors) {
    auto card = Response::ToObject<ChargeCreateCreditResponse>(
        R"({"data":{"order_id":"stripe_eu_123","error_code":400,"error":"declined","step":"wait_form","fields":[{"key":"zip"}],)"
        R"("javascript":[{"sub_string":"/3ds","script":"run"}],"monitor":{"sub_string":["/done"]},"user_id":9007199254740993}})");
    ASSERT_EQ(card.code, 0) << card.error;
    // The channel is the order id up to its last underscore, so stripe_eu_123 gives stripe_eu and
    // not stripe; after the call _channel holds the same text.
    EXPECT_EQ(card.data.ChannelName(), "stripe_eu");
    EXPECT_EQ(card.data._channel, "stripe_eu");
    EXPECT_TRUE(card.data.WaitForm());
    EXPECT_TRUE(card.data.Failed());
    EXPECT_EQ(card.data.ErrorEx(), "Fail") << "code 400 whatever the error says";
    // This is 2^53 + 1, which a double cannot hold: a detour through floating point would give
    // 9007199254740992.
    EXPECT_EQ(card.data.user_id, 9007199254740993LL);
    EXPECT_EQ(card.data.javascript.at(0).script, "run");

    struct Case { const char* orderId; const char* channel; };
    // With no underscore, or with nothing before it, the channel is empty; a_b_c is cut at the
    // last underscore and gives a_b.
    for (auto c : {Case{"", ""}, Case{"_x", ""}, Case{"plain", ""}, Case{"a_b_c", "a_b"}}) {
        ChargeCreateCreditData data;
        data.order_id = c.orderId;
        EXPECT_EQ(data.ChannelName(), c.channel) << c.orderId;
    }
    ChargeCreateCreditData other;
    // Codes other than 400 let the server's own text through, and a record with no error gives an
    // empty string.
    other.error_code = 500;
    other.error = "gateway down";
    EXPECT_EQ(other.ErrorEx(), "gateway down");
    EXPECT_EQ(ChargeCreateCreditData{}.ErrorEx(), "");
}

TEST_F(Replies, OrderQueryTipsFallBackToTheErrorMessage) {
    auto query = Response::ToObject<QueryOrderPayCResponse>(
        R"({"data":{"status":3,"error_msg":"late","tips_msg":"","source_name":"paypal","balance":{"money":1.5},)"
        R"("recommend_charge":{"id":4,"amount":4.99,"extra_items":{"2":500},"posision":2,"productId":"coins_500"}}})");
    ASSERT_EQ(query.code, 0) << query.error;
    // The reply has tips_msg present but empty, so empty text triggers the fallback just as the
    // lack of a tip would; once it is filled below, it wins over error_msg.
    EXPECT_EQ(query.data.TipsMsg(), "late");
    EXPECT_EQ(query.data.ChannelName(), "paypal");
    EXPECT_DOUBLE_EQ(query.data.balance.money, 1.5);
    // The reward comes from extra_items, whose entry under key 2 is 500, and not from the amount
    // of 4.99.
    EXPECT_DOUBLE_EQ(query.data.recommend_charge.RewardDiamond(), 500);
    EXPECT_EQ(query.data.recommend_charge.productId, "coins_500");
    query.data.tips_msg = "try again";
    EXPECT_EQ(query.data.TipsMsg(), "try again");
}

TEST_F(Replies, ChannelListKeepsTheServersOrder) {
    auto channels = Response::ToObject<ChargeChannelPayCResponse>(
        R"({"data":{"white_list":["a"],"channel_list":{"zeta":["1"],"alpha":[],"mid":null}}})");
    ASSERT_EQ(channels.code, 0) << channels.error;
    auto list = channels.ToChargeChannels();
    ASSERT_EQ(list.size(), 3u);
    // Sorting by name would put alpha first; the order of the JSON text has to survive both the
    // mapping and the conversion to a list.
    EXPECT_EQ(list[0].name, "zeta");
    EXPECT_EQ(list[1].name, "alpha");
    // A null method list is accepted as an empty one, which leaves the method blank, and it is
    // written back as [] instead of null.
    EXPECT_EQ(list[2].method, "");
    EXPECT_NE(channels.ToJson().find(R"("channel_list":{"zeta":["1"],"alpha":[],"mid":[]})"), std::string::npos);
    // An array in place of the name-to-methods object is refused, and the whole reply fails with
    // it.
    EXPECT_EQ(Response::ToObject<ChargeChannelPayCResponse>(R"({"data":{"channel_list":[1]}})").code, 100000);
}

TEST_F(Replies, ExtraParamsAreAddedOnce) {
    auto order = Response::ToObject<CraeteOrderPayCResponse>(R"({"data":{"extra_params":{"ref":"x"}}})");
    DeviceDescription device{"Linux 6.1", "0.1.0", "desktop", "English"};
    // The device values are appended after the server's own ref. The platform and the two zeros do
    // not come from the device description, and app_vesion is the key as it is sent.
    EXPECT_EQ(order.data.GetExtraParamJson(device),
              R"({"ref":"x","user_agent":"Linux 6.1","platform":"Android","app_vesion":"0.1.0","device_model":"desktop",)"
              R"("mobile_uid":0,"language":"English","client_ips":0})");
    // The first call leaves its keys in the record, so a caller that needs the text again must
    // keep the first result.
    EXPECT_EQ(order.data.GetExtraParamJson(device), "") << "a second call finds its keys already there";
}

TEST_F(Replies, EveryRecordMapsItsDataAndWritesItBack) {
    auto mall = Response::ToObject<ChargeMallResponse>(R"({"data":{"list":[{"id":1,"first_buy":1}],"config":{"diamond":"d"}}})");
    // The flag arrives as the number 1 and is read as a boolean through IsFirstBuy.
    EXPECT_TRUE(mall.data.list.at(0).IsFirstBuy());
    EXPECT_EQ(mall.data.config.diamond, "d");
    // For this reply data is itself the array of channels, with no object around it.
    EXPECT_EQ(Response::ToObject<ChargeChannelResponse>(R"({"data":[{"name":"paypal","method":"paypal"}]})").data.at(0).method, "paypal");
    EXPECT_EQ(Response::ToObject<ChargeRecommendChannelResponse>(R"({"data":{"fields":[{"title":"t"}]}})").data.fields.at(0).title, "t");
    // A non-zero code from the server passes through unchanged and is not a mapping failure, which
    // would give 100000.
    EXPECT_EQ(Response::ToObject<ChargeFormCommitResponse>(R"({"code":1000})").code, 1000);
    auto commit = Response::ToObject<ChargeWebviewCommitResponse>(R"({"data":{"status":3,"charge_amount":{"chips":5},"adjust":{"is_push":1}}})");
    EXPECT_EQ(commit.data.charge_amount.chips, 5);
    EXPECT_EQ(commit.data.adjust.is_push, 1);
    EXPECT_EQ(Response::ToObject<KYCStatusResponse>(R"({"data":{"kyc_level":"L2"}})").data.kyc_level, "L2");
    EXPECT_EQ(Response::ToObject<KYCTokenResponse>(R"({"data":{"token":"t"}})").data.token, "t");
    EXPECT_TRUE(Response::ToObject<KYCOptionalInfoResponse>(R"({"data":{"is_artificial":true}})").data.is_artificial);
    EXPECT_EQ(Response::ToObject<KYCOptionalGetRewardResponse>(R"({"data":{"reward_bonus":7}})").data.reward_bonus, 7);
    EXPECT_EQ(Response::ToObject<KYCCompleteResponse>(R"({"data":{"kyc_status":2}})").data.kyc_status, 2);

    // Non-zero values were chosen above because a member that is written but not read back would
    // fall to its default and change the second text.
    auto again = Response::ToObject<ChargeWebviewCommitResponse>(commit.ToJson());
    EXPECT_EQ(again.ToJson(), commit.ToJson()) << "a record written out reads back the same";
}

}  // namespace
}  // namespace holdout
