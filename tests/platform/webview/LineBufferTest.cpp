/*
 * Checks that chunks of text are cut into whole lines, with an unfinished line held until its
 * newline comes and overlong lines dropped and counted.
 */
#include <gtest/gtest.h>

#include "platform/webview/LineBuffer.h"

namespace holdout {
namespace {

using Lines = std::vector<std::string>;

TEST(LineBufferTest, JoinsLinesAcrossChunksAndKeepsTheUnfinishedOne) {
    LineBuffer buffer;
    EXPECT_EQ(buffer.Add("{\"on\":"), Lines{});
    EXPECT_EQ(buffer.Add("1}\n{\"on\":2}\n\n{\"on"), (Lines{"{\"on\":1}", "{\"on\":2}", ""}));
    EXPECT_EQ(buffer.Add("\":3}\n"), Lines{"{\"on\":3}"});
    EXPECT_EQ(buffer.dropped(), 0);
}

TEST(LineBufferTest, DropsALineOverTheLimitUpToItsEnd) {
    LineBuffer buffer(8);
    EXPECT_EQ(buffer.Add("short\n0123"), Lines{"short"});
    // 4 + 6 characters exceed the limit of 8, so everything up to the next newline is discarded.
    EXPECT_EQ(buffer.Add("456789"), Lines{});
    EXPECT_EQ(buffer.Add("more of it\nnext\n"), Lines{"next"});
    EXPECT_EQ(buffer.dropped(), 1);
}

}  // namespace
}  // namespace holdout
