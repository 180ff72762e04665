// GET queries through the real HTTP client to the sandbox program: the server reads back exactly
// the values that were signed, whatever they hold.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "net/dispatch/SandboxFixture.h"
#include "net/gameserver/KYCStatusRequest.h"
#include "net/paycenter/GetMerchantRequest.h"
#include "net/paycenter/GetMerchantResponse.h"

namespace holdout {
namespace {

// Characters that mean something in a query, an escape, a space and text beyond ASCII.
const std::vector<std::string> kHostileValues = {"a=b", "1+1", "100%", "50%25", "frag#ment", "x&y=z", "two words",
                                                 "été"};

struct QueryTextTest : testing::SandboxFixture {};

TEST_F(QueryTextTest, TheChargeServerReadsBackEveryValueItWasSigned) {
    for (const std::string& value : kHostileValues) {
        SCOPED_TRACE(value);
        std::optional<KYCStatusResponse> reply;
        auto record = std::make_unique<KYCStatusRequest>(
            [&](const Response& r) { reply = dynamic_cast<const KYCStatusResponse&>(r); }, value);
        GameServerClient::Get(std::move(record));
        ASSERT_TRUE(StepUntil([&] { return reply.has_value(); }, 10));
        EXPECT_EQ(reply->code, 0) << reply->error;  // a signature mismatch is 1099
        EXPECT_EQ(reply->data.kyc_level, value);
    }
}

TEST_F(QueryTextTest, ThePayCenterReadsBackEveryValueItWasSigned) {
    for (const std::string& value : kHostileValues) {
        SCOPED_TRACE(value);
        std::optional<std::string> text;
        auto record = std::make_unique<GetMerchantRequest>([&](const std::string& t) { text = t; }, value);
        PayCenterClient::Get(std::move(record));
        ASSERT_TRUE(StepUntil([&] { return text.has_value(); }, 10));
        const auto reply = PayCenterResponse::ToObject<GetMerchantResponse>(*text);
        EXPECT_FALSE(reply.IsFailed()) << *text;
        EXPECT_EQ(reply.data.group, value);
    }
}

}  // namespace
}  // namespace holdout
