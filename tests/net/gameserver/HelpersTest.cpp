/*
 * Checks the small helpers the network code leans on: the server clock, order and random ids, time
 * zone text, zip text and AES. ServerTimeTool holds one shared reference time that Set replaces
 * and engine steps move on, so the order of calls in the clock test matters. The zip and cipher
 * helpers are tested by a round trip first and then with damaged input.
 */
#include <gtest/gtest.h>

#include <regex>

#include "common/RandomCenter.h"
#include "net/common/AESTool.h"
#include "net/common/LocalClock.h"
#include "net/common/OrderIds.h"
#include "net/common/ServerTimeTool.h"
#include "net/gameserver/ZipText.h"
#include "net/support/NetFixture.h"

namespace holdout {
namespace {

using Helpers = NetFixture;

TEST_F(Helpers, ServerClockAdvancesWithRealTimeAndRoundsHalvesToEven) {
    ServerTimeTool::Set(1000.5);
    // A half goes to the even neighbour: 1000.5 gives 1000 here, and 1001.5 gives 1002 at the end
    // of the test.
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1000);
    ServerTimeTool::Set(0);
    ServerTimeTool::Set(-5);
    EXPECT_DOUBLE_EQ(ServerTimeTool::ServerTimeSpanSeconds(), 1000.5) << "zero and negative references are ignored";
    engine.clock().SetTimeScale(0);
    for (int i = 0; i < 10; ++i) engine.Step(0.1);
    EXPECT_NEAR(ServerTimeTool::ServerTimeSpanSeconds(), 1001.5, 1e-6) << "a paused game does not stop the server clock";
    EXPECT_EQ(ServerTimeTool::ServerTimeSpanSecondsInt32(), 1002);
}

TEST_F(Helpers, OrderIdsHaveAnUnpaddedDateAndABoundedRandomPart) {
    std::regex shape(R"((\d{4})-([1-9]\d?)-([1-9]\d?)-(\d+)-(\d{6})-42)");
    RandomCenter::Instance().InitState(5);
    for (int i = 0; i < 200; ++i) {
        std::smatch m;
        std::string id = HelperFuncs::GenerateOrderId(42);
        ASSERT_TRUE(std::regex_match(id, m, shape)) << id;
        // Group 5 is the six-digit random part; the pattern alone would let 999999 through, so the
        // range is checked as a number.
        int random = std::stoi(m[5]);
        ASSERT_GE(random, 100000);
        ASSERT_LT(random, 999999);
    }
    EXPECT_EQ(HelperFuncs::GetUserId(), 12345);
}

TEST_F(Helpers, RandomIdsUseTheDistinctTable) {
    std::string id = HelperFuncs::CreateRandomIds(32);
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-z]{32}"))) << id;
    EXPECT_NE(id, HelperFuncs::CreateRandomIds(32));
    EXPECT_EQ(HelperFuncs::CreateRandomIds(0), "");
    EXPECT_EQ(HelperFuncs::CreateRandomIds(-3), "");
}

TEST_F(Helpers, TimezoneIsWholeHoursCutTowardZero) {
    struct Case { long seconds; const char* text; };
    // 19800 seconds is 5.5 hours and gives 5; -12600 is -3.5 hours and gives -3, where rounding
    // down would give -4.
    for (auto c : {Case{0, "0"}, Case{8 * 3600, "8"}, Case{-5 * 3600, "-5"}, Case{19800, "5"}, Case{-12600, "-3"}})
        EXPECT_EQ(LocalClock::OffsetHoursText(c.seconds), c.text) << c.seconds;
}

TEST_F(Helpers, ZipTextRoundTripsAndGivesEmptyTextOnJunk) {
    std::string reply = R"({"code":0,"data":{"order_id":"o-1"}})";
    std::string zipped = HelperFuncs::ZipCompress(reply);
    EXPECT_EQ(HelperFuncs::ZipDecompress(zipped), reply);
    EXPECT_TRUE(Logged("ZipCompress compressedData.Length = "));
    EXPECT_EQ(HelperFuncs::ZipCompress(""), "");
    EXPECT_EQ(HelperFuncs::ZipDecompress(""), "");
    // Percent signs are outside the Base64 alphabet, so this text fails one stage earlier than the
    // next one.
    EXPECT_EQ(HelperFuncs::ZipDecompress("%%%"), "");
    EXPECT_EQ(HelperFuncs::ZipDecompress("aGVsbG8="), "") << "Base64, but not zlib";
    EXPECT_TRUE(Logged("ZipDecompress fail "));
}

TEST_F(Helpers, AesToolRoundTripsAndReportsBadInput) {
    AESTool tool(kAppSecret, "0123456789abcdef");
    auto sealed = tool.Encrypt("document.title='pay'");
    ASSERT_TRUE(sealed.ok()) << sealed.error;
    EXPECT_EQ(*tool.Decipher(*sealed.value).value, "document.title='pay'");
    // The IV must be one AES block, 16 bytes, and this one has 8; the 9-byte key below matches no
    // AES key length either. Both constructors accept the bad value, and the error appears in the
    // result of the first use.
    EXPECT_FALSE(AESTool(kAppSecret, "short-iv").Decipher(*sealed.value).ok());
    EXPECT_FALSE(AESTool("short-key", "0123456789abcdef").Encrypt("x").ok());
    EXPECT_FALSE(tool.Decipher("not base64!").ok());
}

}  // namespace
}  // namespace holdout
