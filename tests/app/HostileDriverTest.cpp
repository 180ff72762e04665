// Hostile driver scripts, command lines and dumps: each case once let NaN or infinity into the
// clock (and from there past an animation's keys), overflowed a frame count, or lost a dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>

#include "app/Dump.h"
#include "app/LaunchOptions.h"
#include "app/Script.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace holdout {
namespace {

// Each text is a single line read under the name s.txt, so every message has to open with s.txt:1:
// and quote the refused word as it was written. The whole message is compared, so a change in
// wording breaks this table too.
TEST(HostileScripts, RefuseTimesAndScalesThatAreNotFinite) {
    struct Case {
        const char* text;
        const char* error;
    };
    // Being finite is not enough for a scale: 1e300 fits a double and is still refused, and so is
    // a negative one. 1e400 does not fit a double at all. In nang the last letter is the suffix
    // other scripts put after a time, as in 9g, so the number must be checked with the suffix
    // present too.
    const Case cases[] = {
        {"1 speed nan\n", "s.txt:1: speed takes a time scale, got 'nan'"},
        {"1 speed inf\n", "s.txt:1: speed takes a time scale, got 'inf'"},
        {"1 speed 1e400\n", "s.txt:1: speed takes a time scale, got '1e400'"},
        {"1 speed 1e300\n", "s.txt:1: speed takes a time scale, got '1e300'"},
        {"1 speed -0.5\n", "s.txt:1: speed takes a time scale, got '-0.5'"},
        {"inf click a\n", "s.txt:1: expected a time in seconds, got 'inf'"},
        {"nang click a\n", "s.txt:1: expected a time in seconds, got 'nang'"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseScript(c.text, "s.txt").error, c.error) << c.text;
    // A parser that refused everything would pass the table above; these two values must come
    // through unchanged.
    EXPECT_EQ(ParseTimeScale("100"), 100);
    EXPECT_EQ(ParseTimeScale("0.5"), 0.5);
}

TEST(HostileClock, NeverAdvancesByNaNOrAboveItsLargestScale) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    Clock clock;
    // NaN compares false with every bound, so a plain clamp would let it through. The clock has to
    // end at 0 instead.
    clock.SetTimeScale(kNaN);
    EXPECT_EQ(clock.timeScale(), 0);
    clock.SetTimeScale(1e300);
    EXPECT_EQ(clock.timeScale(), Clock::kMaxTimeScale);
    // The scale is at its maximum here, so a zero step cannot come from a zero scale. One NaN
    // added to the time would stay there for good, since NaN plus anything is NaN.
    clock.Advance(kNaN);
    EXPECT_EQ(clock.unscaledDeltaTime(), 0);
    EXPECT_EQ(clock.time(), 0);
}

TEST(HostileCommandLines, RefuseNumbersThatAreNotFiniteOrOverflowTheFrameCount) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The long frame count is above what 64 bits hold, and 4294967296 is 2 to the power 32, one
    // more than a 32-bit unsigned seed can be. In the last case both numbers are finite and only
    // their quotient, 1e600, overflows.
    const Case cases[] = {
        {{"--headless", "--frames", "1", "--dt", "inf"}, "--dt takes seconds, got 'inf'"},
        {{"--headless", "--frames", "1", "--dt", "nan"}, "--dt takes seconds, got 'nan'"},
        {{"--headless", "--seconds", "inf"}, "--seconds takes seconds, got 'inf'"},
        {{"--headless", "--seconds", "1e400"}, "--seconds takes seconds, got '1e400'"},
        {{"--headless", "--frames", "99999999999999999999"}, "--frames takes a whole number, got '99999999999999999999'"},
        {{"--seed", "4294967296"}, "--seed takes a whole number, got '4294967296'"},
        {{"--headless", "--seconds", "1e300", "--dt", "1e-300"}, "--seconds over --dt makes more frames than a run can count"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error) << c.args.back();
}

struct HostileDump : testing::EngineFixture {};

// A log line cut inside a character once made every later dump abort.
TEST_F(HostileDump, BytesThatAreNotUtf8AreReplacedAndTheDumpIsWritten) {
    std::filesystem::path file = std::filesystem::temp_directory_path() / "holdout-hostile-dump.json";
    // The echo is off only around the deliberately broken line, which keeps the stray byte out of
    // the test's own output.
    Log::SetEchoToStderr(false);
    Log::Error("cut inside a character: \xC3");
    Log::SetEchoToStderr(true);
    // An empty string means the dump was written; otherwise the returned text would show in the
    // failure.
    EXPECT_EQ(WriteDump(file.string()), "");
    nlohmann::json dump = nlohmann::json::parse(std::ifstream(file));
    // C3 opens a two-byte UTF-8 character whose second byte is absent, so it becomes EF BF BD, the
    // replacement character U+FFFD. The newest log entry is the one checked, so earlier lines do
    // not matter.
    EXPECT_EQ(dump["log"].back()["text"], "cut inside a character: \xEF\xBF\xBD");
    std::filesystem::remove(file);
}

}  // namespace
}  // namespace holdout
