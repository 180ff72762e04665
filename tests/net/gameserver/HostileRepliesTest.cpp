// Replies a broken or hostile charge server could send: each maps to a failed reply (code
// 100000) whose error names what was refused, and never to a success.

#include <gtest/gtest.h>

#include <string>

#include "net/common/BoundedJson.h"
#include "net/gameserver/ChargeCreateResponse.h"
#include "net/gameserver/Response.h"

namespace holdout {
namespace {

std::string Nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(HostileReplies, AreRefusedAsAFailedReplyNamingWhatWasWrong) {
    struct Case {
        std::string reply;
        const char* error;  // a part of the error text
    };
    const Case cases[] = {
        // Deep enough to overflow the stack while the value is mapped (200 KB did in release).
        {R"({"code":0,"tag":)" + Nested(100000) + "}", "nests deeper than 64 levels"},
        {R"({"code":0,"message":")" + std::string(kReplyJsonLimits.maxBytes, 'x') + "\"}", "more than the"},
        // Result codes that used to read as 0 (success) or 1.
        {R"({"code":4294967296})", "code: 4294967296 does not fit a 32-bit integer"},
        {R"({"code":0.9})", "code: expected an integer, found 0.9"},
        {R"({"code":9223372036854775808})", "code: 9223372036854775808 does not fit"},
        {R"({"code":-9223372036854775809})", "code: expected an integer"},
        {R"({"code":true})", "code: expected an integer, found boolean"},
        {R"({"code":"0"})", "code: expected an integer, found string"},
        {R"({"time":9223372036854775808})", "time: 9223372036854775808 does not fit a 64-bit integer"},
        {R"({"errors":["a",5]})", "errors[1]: expected a string"},
        {R"({"popup_notice":{"id":2147483648}})", "popup_notice.id: 2147483648 does not fit"},
        {R"({"notification":[{"name":"n"},{"name":false}]})", "notification[1].name: expected a string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.substr(0, 80));
        const auto reply = Response::ToObject<Response>(c.reply);
        EXPECT_EQ(reply.code, Response::kSerializeFail);
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
    }
}

TEST(HostileReplies, AMemberOfTheDataIsNamedFromTheReplyDown) {
    struct Case {
        const char* data;
        const char* error;
    };
    const Case cases[] = {
        {R"({"charge_id":4294967303})", "data.charge_id: 4294967303 does not fit"},
        {R"({"charge_id":7.5})", "data.charge_id: expected an integer, found 7.5"},
        {R"({"monitor":{"sub_string":[1]}})", "data.monitor.sub_string[0]: expected a string"},
        {R"({"risk_charge_end_time":1e300})", "data.risk_charge_end_time: expected an integer"},
    };
    for (const Case& c : cases) {
        const auto reply = Response::ToObject<ChargeCreateResponse>(std::string(R"({"code":0,"data":)") + c.data + "}");
        EXPECT_EQ(reply.code, Response::kSerializeFail) << c.data;
        EXPECT_NE(reply.error.find(c.error), std::string::npos) << reply.error;
    }
}

// What still maps: the limits sit far above any real reply.
TEST(HostileReplies, IntegersAtTheirLimitsAndDeepButBoundedRepliesStillMap) {
    const auto edge = Response::ToObject<Response>(R"({"code":-2147483648,"time":9223372036854775807,"tag":)" +
                                                   Nested(60) + "}");
    EXPECT_EQ(edge.code, INT32_MIN) << edge.error;
    EXPECT_EQ(edge.TimeSpan(), INT64_MAX);
}

}  // namespace
}  // namespace holdout
