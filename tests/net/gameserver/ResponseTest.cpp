/*
 * Checks the base reply on its own: which members may be missing, what is written back, and how
 * unusable text turns into a failed reply instead of an exception.
 */
#include <gtest/gtest.h>

#include "net/gameserver/Response.h"

namespace holdout {
namespace {

TEST(Response, MapsMembersByNameAndToleratesAbsentOrNullOnes) {
    auto r = Response::ToObject<Response>(
        R"({"code":1099,"time":1700000000,"message":"m","error":null,"errors":["a"],"tag":{"k":1},)"
        R"("popup_notice":{"id":3,"title":"t"},"notification":[{"name":"n"}],"extra":true})");
    EXPECT_EQ(r.code, 1099);
    EXPECT_EQ(r.TimeSpan(), 1700000000);
    // A null error reads as empty text, and the unknown member extra is ignored.
    EXPECT_EQ(r.Error(), "");
    EXPECT_EQ(r.errors, std::vector<std::string>{"a"});
    EXPECT_EQ(r.tag["k"], 1);
    ASSERT_TRUE(r.HasPopupNotice());
    EXPECT_EQ(r.popup_notice->title, "t");
    EXPECT_EQ(r.notification.at(0).name, "n");

    auto bare = Response::ToObject<Response>("{}");
    EXPECT_EQ(bare.code, 0);
    EXPECT_EQ(bare.TimeSpan(), 0);
    EXPECT_FALSE(bare.HasPopupNotice());
    // Absent time and popup_notice are left out when writing, while empty texts and lists are
    // still written.
    EXPECT_EQ(bare.ToJson(), R"({"code":0,"message":"","error":"","errors":[],"tag":{},"notification":[]})");
}

TEST(Response, TextThatDoesNotMapBecomesCode100000WithTheReason) {
    // Covers broken syntax, a top level that is not an object, wrongly typed members and empty
    // text.
    for (const char* text : {"not json", "[1,2]", R"({"code":"zero"})", R"({"popup_notice":5})", ""}) {
        auto r = Response::ToObject<Response>(text);
        EXPECT_EQ(r.code, 100000) << text;
        EXPECT_FALSE(r.error.empty()) << text;
    }
}

}  // namespace
}  // namespace holdout
