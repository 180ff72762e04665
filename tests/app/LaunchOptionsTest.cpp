/*
 * Checks how a command line becomes launch options, or one exact error message, without starting
 * the game. Parsing hands back the options and an error text together, and an empty error means
 * the options can be used. The first test passes many flags at once and reads the fields back; the
 * second gives one faulty command line per case and compares the full message.
 */
#include <gtest/gtest.h>

#include "app/LaunchOptions.h"

namespace holdout {
namespace {

TEST(LaunchOptions, ReadsTheDriverFlags) {
    ParseResult r = ParseCommandLine({"--headless", "--profile", "p.db", "--scene", "3", "--set", "Money=123", "--set",
                                      "NumberGun=13a00", "--seed", "7", "--dt", "0.02", "--frames", "10", "--script",
                                      "s.txt", "--dump", "d.json", "--size", "960x720"});
    // This has to stop the test on failure, because the lines below dereference optional fields
    // that a refused command line may leave empty.
    ASSERT_EQ(r.error, "");
    const LaunchOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(*o.profilePath, "p.db");
    EXPECT_EQ(*o.scene, "3");
    // A repeated --set adds to the list instead of replacing it, and the order of the command line
    // is kept.
    EXPECT_EQ(o.assignments, (std::vector<std::string>{"Money=123", "NumberGun=13a00"}));
    EXPECT_EQ(*o.seed, 7u);
    EXPECT_DOUBLE_EQ(o.dt, 0.02);
    EXPECT_EQ(*o.frames, 10);
    EXPECT_EQ(*o.scriptPath, "s.txt");
    EXPECT_EQ(*o.dumpPath, "d.json");
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 720);
}

TEST(LaunchOptions, BadCommandLinesSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // Some cases fail on a single value, others only on a combination: --headless alone has no
    // end, and --fast-forward 2 with --seconds 2 is refused because the run must be longer, not
    // equal. A flag at the very end, such as --frames, has no value to take.
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--headless", "--frames", "ten"}, "--frames takes a whole number, got 'ten'"},
        {{"--headless", "--frames", "0"}, "--frames must be greater than 0"},
        {{"--headless"}, "--headless needs --seconds S or --frames N"},
        {{"--headless", "--frames", "2", "--seconds", "1"}, "give --seconds or --frames, not both"},
        {{"--set", "Money"}, "--set takes KEY=VALUE, got 'Money'"},
        {{"--print-profile"}, "--print-profile needs --profile FILE"},
        {{"--size", "1280"}, "--size takes WIDTHxHEIGHT in pixels (320x240 to 7680x4320), got '1280'"},
        {{"--size", "10x10"}, "--size takes WIDTHxHEIGHT in pixels (320x240 to 7680x4320), got '10x10'"},
        {{"--ads", "always"}, "--ads takes 'none' or 'simulated', got 'always'"},
        {{"--headless", "--seconds", "1", "--screenshot", "s.png"}, "--screenshot needs a window; leave out --headless"},
        {{"--headless", "--seconds", "2", "--fast-forward", "1"}, "--fast-forward is for runs in a window; a headless run never waits"},
        {{"--seconds", "2", "--fast-forward", "2"}, "--fast-forward needs --seconds longer than it"},
        {{"--fast-forward", "-1"}, "--fast-forward takes seconds, got '-1'"},
        {{"--ready-fd", "-1"}, "--ready-fd takes an open file descriptor number, got '-1'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args[0];
}

}  // namespace
}  // namespace holdout
