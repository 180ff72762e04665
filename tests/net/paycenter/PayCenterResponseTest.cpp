/*
 * Parses pay center replies into response objects and checks what the accessors make of them. A
 * reply that does not map still yields an object, with status -1 and counted as failed, so callers
 * need only one failure path.
 */
#include <gtest/gtest.h>

#include <string>

#include "net/paycenter/LaunchPaypalResponse.h"
#include "net/paycenter/PayCenterResponse.h"

namespace holdout {
namespace {

TEST(PayCenterResponse, StatusErrorAndWhatThePlayerIsShown) {
    struct Case {
        const char* reply;
        int status;
        bool failed;
        std::string errorString;
        std::string toUser;
    };
    // A missing status gives -1 while an explicit 0 stays 0, and both fail. The player sees the
    // server's message only in the declined row: a success message or a missing one gives the
    // general text instead.
    const Case cases[] = {
        {R"({"status":1,"error":{"error_code":0,"error_msg":"Request Successfully"}})", 1, false,
         "error_code=0,error_msg=Request Successfully", "Charge Failed"},
        {R"({"status":0,"error":{"error_code":402,"error_msg":"card declined"}})", 0, true,
         "error_code=402,error_msg=card declined", "card declined"},
        {R"({"info":"no status"})", -1, true, "", "Charge Failed"},
        {R"({"status":0,"error":{"error_code":7}})", 0, true, "error_code=7,error_msg=", "Charge Failed"},
        {R"({"status":"1"})", -1, true, "", "Charge Failed"},  // wrong type: does not map, so failed
        {"not json", -1, true, "", "Charge Failed"},
    };
    for (const Case& c : cases) {
        // The base type is enough here, as the rows carry only status, error and info.
        auto reply = PayCenterResponse::ToObject<PayCenterResponse>(c.reply);
        EXPECT_EQ(reply.Status(), c.status) << c.reply;
        EXPECT_EQ(reply.IsFailed(), c.failed) << c.reply;
        EXPECT_EQ(reply.ErrorString(), c.errorString) << c.reply;
        EXPECT_EQ(reply.ErrorStringToUser(), c.toUser) << c.reply;
    }
}

TEST(PayCenterResponse, DataMapsByMemberNameAndWritesBack) {
    auto reply = PayCenterResponse::ToObject<LaunchPaypalResponse>(
        R"({"status":1,"data":{"step":"webview","order_no":"PC1","url":"http://127.0.0.1/p","monitor":{"sub_string":["/return"]}}})");
    EXPECT_EQ(reply.data.step, "webview");
    EXPECT_EQ(reply.data.monitor.sub_string, std::vector<std::string>{"/return"});
    // Reading the written text back shows that writer and reader agree on the member names, and
    // that the status survives along with the data.
    auto again = PayCenterResponse::ToObject<LaunchPaypalResponse>(reply.ToJson());
    EXPECT_EQ(again.data.order_no, "PC1");
    EXPECT_EQ(again.Status(), 1);
}

}  // namespace
}  // namespace holdout
