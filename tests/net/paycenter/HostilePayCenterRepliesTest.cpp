// Replies a broken or hostile pay center could send: each counts as a failed call, never as a
// success, and the warning names what was refused.

#include <gtest/gtest.h>

#include <string>

#include "net/common/BoundedJson.h"
#include "net/paycenter/QueryOrderResponse.h"
#include "net/support/NetFixture.h"

namespace holdout {
namespace {

struct HostilePayCenterReplies : NetFixture {};

TEST_F(HostilePayCenterReplies, CountAsFailedWithAWarningNamingWhatWasWrong) {
    struct Case {
        std::string reply;
        const char* warning;  // a part of the logged reason
    };
    const Case cases[] = {
        {R"({"status":1,"info":)" + std::string(100000, '[') + std::string(100000, ']') + "}",
         "nests deeper than 64 levels"},
        {R"({"status":1,"info":")" + std::string(kReplyJsonLimits.maxBytes, 'x') + "\"}", "more than the"},
        // Each would read as 1, success, if it were cut or converted.
        {R"({"status":true})", "status: expected an integer, found boolean"},
        {R"({"status":4294967297})", "status: 4294967297 does not fit a 32-bit integer"},
        {R"({"status":1.5})", "status: expected an integer, found 1.5"},
        {R"({"status":1,"error":{"error_code":9223372036854775808}})", "error.error_code: 9223372036854775808"},
        {R"({"status":1,"data":{"status":3.0}})", "data.status: expected an integer"},
        {R"({"status":1,"data":{"amount":5}})", "data.amount: expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 80));
        logLines.clear();
        const auto reply = PayCenterResponse::ToObject<QueryOrderResponse>(c.reply);
        EXPECT_TRUE(reply.IsFailed());
        EXPECT_EQ(reply.Status(), -1);
        EXPECT_TRUE(Logged(c.warning)) << (logLines.empty() ? "no warning" : logLines.back());
    }
}

}  // namespace
}  // namespace holdout
