// Hostile animation files and clocks: each case once aborted start-up, spun for ever or read past
// a clip's keys.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/anim/AnimatorController.h"

namespace holdout {
namespace {

// Wraps the given members in a file with one state named A, so a case spells out only the part
// that is at fault.
std::string Clip(const std::string& members) { return R"({"states": [{"name": "A", )" + members + "}]}"; }

TEST(HostileAnimations, AreRefusedNamingTheFileAndField) {
    struct Case {
        // Used only to label failures; the checks do not depend on it.
        const char* fault;
        std::string json;
        const char* field;
        const char* problem;
    };
    // Stops right where the time value belongs. Each case that uses it adds the number, the rest
    // of the key and the closing brackets of keys and tracks.
    const std::string alpha = R"("tracks": [{"property": "alpha", "keys": [{"time": )";
    // 1e400 is too big even for a double, so the JSON reader refuses the text as a whole and the
    // field stays empty. 1e39 fits a double but not a float, so it gets as far as the range check,
    // which can name the field.
    const Case cases[] = {
        {"1e400 aborted start-up", Clip(alpha + R"(1e400, "value": 1}]}])"), "", "is not valid JSON: number overflow"},
        {"a key time of 1e39 became infinity", Clip(alpha + R"(1e39, "value": 1}]}])"), "states[0].tracks[0].keys[0].time",
         "must be a number from -3.4e38 to 3.4e38"},
        {"a value of -1e39 became infinity", Clip(alpha + R"(0, "value": -1e39}]}])"), "states[0].tracks[0].keys[0].value",
         "must be a number from"},
        {"a loop of 1e-30 s spun for ever each frame", Clip(R"("loop": true, "length": 1e-30)"), "states[0].loop",
         "at least 0.01 s"},
        {"deep nesting", Clip(R"("length": )" + std::string(1000, '[') + std::string(1000, ']')), "", "more than 64 deep"},
    };
    for (const Case& c : cases) {
        std::vector<DataError> errors;
        EXPECT_EQ(AnimatorController::Parse(c.json, "Hostile.json", errors), nullptr) << c.fault;
        ASSERT_EQ(errors.size(), 1u) << c.fault;
        EXPECT_EQ(errors[0].field, c.field) << c.fault;
        EXPECT_NE(errors[0].problem.find(c.problem), std::string::npos) << c.fault << ": " << errors[0].Describe();
    }
}

// `speed nan` in a driver script once reached here and read past the last key.
TEST(HostileAnimations, SamplesAtTimesNoClockShouldGiveStayOnTheKeys) {
    AnimationTrack track;
    track.channel = AnimationTrack::Channel::Alpha;
    // Alpha is read from x and runs from 0 at time 0 to 1 at time 1, so a sample inside the clip
    // equals its time.
    track.keys = {{0, {0, 0}, Ease::Linear}, {1, {1, 0}, Ease::Linear}};
    constexpr float kInf = std::numeric_limits<float>::infinity();
    // Comparisons with NaN are false, so a search by time cannot place it between keys; the first
    // key is the expected answer. The infinities go to the nearest end.
    EXPECT_EQ(track.Sample(std::numeric_limits<float>::quiet_NaN()).x, 0);
    EXPECT_EQ(track.Sample(kInf).x, 1);
    EXPECT_EQ(track.Sample(-kInf).x, 0);
    EXPECT_FLOAT_EQ(track.Sample(0.25f).x, 0.25f);
}

}  // namespace
}  // namespace holdout
