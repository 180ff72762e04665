/*
 * Exercises three interval timers against the engine's fixed clock. They differ in what a due
 * check does to the next due time: one counts on from the moment of the check, one advances along
 * a fixed grid, and one leaves it alone unless the redrawing check is used.
 */
#include <gtest/gtest.h>

#include "common/EngineClockFixture.h"
#include "common/HighIntervalTime.h"
#include "common/IntervalRandomTime.h"
#include "common/IntervalTime.h"
#include "common/RandomCenter.h"
#include "platform/core/Time.h"

namespace holdout {
namespace {

using Timers = EngineClockFixture;

TEST_F(Timers, IntervalTimeTicksOncePerGameSecondAndHoldsWhilePaused) {
    IntervalTime every(1);
    int ticks = 0;
    for (int frame = 0; frame < 600; ++frame) {  // 10 s at 60 frames a second
        engine.Step(1.0 / 60);
        ticks += every.IsNextTime();
    }
    // The next second counts from the frame that noticed the last tick, so small overshoots can
    // add up and push the tenth tick past the ten seconds.
    EXPECT_GE(ticks, 9);
    EXPECT_LE(ticks, 10);

    Time::SetTimeScale(0);
    for (int frame = 0; frame < 600; ++frame) {
        engine.Step(1.0 / 60);
        EXPECT_FALSE(every.IsNextTime());
    }
    every.ForceNextTime();
    EXPECT_TRUE(every.IsNextTime()) << "a forced tick fires even on a stopped clock";
}

TEST_F(Timers, IntervalTimeWithStartIntervalFiresFirstAfterIt) {
    IntervalTime timer(0.25f, 5);
    // Two frames reach 0.2 s, short of 0.25. The third reaches 0.3, so the tick after that is due
    // at 5.3 and not at 5.25.
    Run(0.2);
    EXPECT_FALSE(timer.IsNextTime());
    Run(0.1);
    EXPECT_TRUE(timer.IsNextTime());
    EXPECT_NEAR(timer.nextTime, Time::time() + 5, 1e-4) << "a late check shifts later ticks";
}

TEST_F(Timers, HighIntervalTimeStaysOnItsGrid) {
    HighIntervalTime timer(1);
    EXPECT_TRUE(timer.IsNextTime()) << "the first check is true at once";
    // Due at 2 but checked at 2.3, the timer moves on to 3 and not to 3.3.
    timer.nextTime = 2.0f;
    Run(2.3);
    EXPECT_TRUE(timer.IsNextTime());
    EXPECT_NEAR(timer.nextTime, 3.0f, 1e-4);
    EXPECT_FALSE(timer.IsNextTime());
}

TEST_F(Timers, IntervalRandomTimeWaitsWithinItsRangeAndRedrawsOnlyWhenAsked) {
    RandomCenter::Instance().InitState(7);
    IntervalRandomTime timer(1, 2);
    EXPECT_GE(timer.nextTime, 1.0f);
    EXPECT_LE(timer.nextTime, 2.0f);
    Run(2.1);
    float due = timer.nextTime;
    EXPECT_TRUE(timer.IsNextTime());
    EXPECT_EQ(timer.nextTime, due) << "IsNextTime does not reschedule";
    EXPECT_TRUE(timer.IsAutoNextTime());
    EXPECT_GE(timer.nextTime, Time::time() + 1);
    EXPECT_LE(timer.nextTime, Time::time() + 2);
    EXPECT_FALSE(timer.IsAutoNextTime());
}

}  // namespace
}  // namespace holdout
