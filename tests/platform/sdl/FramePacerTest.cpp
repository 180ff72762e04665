#include <gtest/gtest.h>

#include "platform/sdl/FramePacer.h"

namespace holdout {
namespace {

constexpr double kCap = 1.0 / 240, kMenu = 1.0 / 30, kIdle = 1.0 / 10;

FramePacer Pacer() { return FramePacer({240, 30, 10}); }

TEST(FramePacer, ShownFramesKeepTheirRateWhenSleepsEndLateAndStartAnewAfterALongFrame) {
    FramePacer pacer = Pacer();
    FrameWait w = pacer.After(0, 0.001, true, false);
    EXPECT_DOUBLE_EQ(w.until, kCap);
    EXPECT_FALSE(w.wakeOnInput);
    // Woken 0.3 ms late: the next frame is still due a whole period after the last one was.
    w = pacer.After(kCap + 0.0003, kCap + 0.001, true, false);
    EXPECT_DOUBLE_EQ(w.until, 2 * kCap);
    // A frame longer than a period: the next one at once, and the count from there.
    w = pacer.After(2 * kCap, 2 * kCap + 0.02, true, false);
    EXPECT_DOUBLE_EQ(w.until, 2 * kCap + 0.02);
    w = pacer.After(2 * kCap + 0.02, 2 * kCap + 0.021, true, false);
    EXPECT_DOUBLE_EQ(w.until, 3 * kCap + 0.02);
}

TEST(FramePacer, AMovingMenuRunsAtTheMenuRate) {
    FramePacer pacer = Pacer();
    EXPECT_DOUBLE_EQ(pacer.After(1, 1.002, true, true).until, 1 + kMenu);
    EXPECT_DOUBLE_EQ(pacer.After(1 + kMenu, 1 + kMenu + 0.002, true, true).until, 1 + 2 * kMenu);
}

// A still picture: wait for input until the idle tick; input wakes the loop, but no sooner than the cap.
TEST(FramePacer, AFrameThatShowedNothingWaitsForInputUntilTheIdleTick) {
    FramePacer pacer = Pacer();
    pacer.After(0, 0.001, true, false);
    for (bool menu : {false, true}) {
        FrameWait w = pacer.After(5, 5.0002, false, menu);
        EXPECT_TRUE(w.wakeOnInput);
        EXPECT_DOUBLE_EQ(w.until, 5 + kIdle);
        EXPECT_DOUBLE_EQ(w.notBefore, 5 + kCap);
    }
    // The first shown frame after it counts from its own start.
    EXPECT_DOUBLE_EQ(pacer.After(5.03, 5.031, true, false).until, 5.03 + kCap);
}

}  // namespace
}  // namespace holdout
