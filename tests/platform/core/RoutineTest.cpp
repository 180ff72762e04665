/*
 * Checks coroutines that run on a component: when they resume, which clock they follow and what
 * ends them. StartRoutine runs the body up to its first co_await, and later frames resume it once
 * the awaited condition holds. The host component owns the routines, so deactivating or destroying
 * its object ends them. Tests read progress from the journal or from captured locals.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/core/Routine.h"
#include "platform/core/Time.h"

namespace holdout {
namespace {

struct Host : Component {};

struct Routines : testing::EngineFixture {
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = &scene->CreateObject("Host").AddComponent<Host>();
    }
};

// The vector is held by reference across suspensions and must outlive the routine. It waits after
// "0" as well: from 2, the entries come at 0, 1 and 2 seconds, and "done" at 3.
Routine CountIn(std::vector<std::string>& out, int from) {
    for (int i = from; i >= 0; --i) {
        out.push_back(std::to_string(i));
        co_await WaitForSeconds{1};
    }
    out.push_back("done");
}

TEST_F(Routines, RunsAtOnceToFirstWaitThenOnGameTime) {
    host->StartRoutine(CountIn(journal, 2));
    EXPECT_EQ(journal, (std::vector<std::string>{"2"}));
    // The extra 0.01 s carries the clock safely past the wait; with the 2.0 s below the total is
    // 3.01 s, just beyond "done".
    RunFor(1.01);
    EXPECT_EQ(journal.size(), 2u);
    RunFor(2.0);
    EXPECT_EQ(journal.back(), "done");
}

TEST_F(Routines, GameTimeWaitHoldsWhilePausedRealTimeDoesNot) {
    bool game = false, real = false;
    // A coroutine lambda reads its captures from the lambda object, so these are named locals. A
    // temporary would be gone at the first resumption.
    auto waitGame = [&]() -> Routine { co_await WaitForSeconds{0.5f}; game = true; };
    auto waitReal = [&]() -> Routine { co_await WaitForSecondsRealtime{0.5f}; real = true; };
    host->StartRoutine(waitGame());
    host->StartRoutine(waitReal());
    Time::SetTimeScale(0);
    RunFor(1.0);
    EXPECT_FALSE(game);
    EXPECT_TRUE(real);
    Time::SetTimeScale(2);
    // At scale 2, 0.26 s of real time is 0.52 s of game time, just over the wait. The paused
    // second contributed nothing.
    RunFor(0.26);
    EXPECT_TRUE(game) << "double speed halves the wait";
}

TEST_F(Routines, NextFrameWaitUntilAndEndOfFrame) {
    int frames = 0;
    bool flag = false, reached = false, endOfFrame = false;
    auto perFrame = [&]() -> Routine {
        for (;;) {
            ++frames;
            co_await NextFrame{};
        }
    };
    auto untilFlag = [&]() -> Routine { co_await WaitUntil{[&] { return flag; }}; reached = true; };
    auto atEnd = [&]() -> Routine { co_await EndOfFrame{}; endOfFrame = true; };
    host->StartRoutine(perFrame());
    host->StartRoutine(untilFlag());
    host->StartRoutine(atEnd());
    EXPECT_EQ(frames, 1);
    Frames(3);
    // One pass ran inside StartRoutine and one in each of the three frames.
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(reached);
    EXPECT_TRUE(endOfFrame);
    flag = true;
    Frame();
    EXPECT_TRUE(reached);
}

TEST_F(Routines, NestedRoutineResumesCallerWhenDone) {
    auto inner = [&]() -> Routine { journal.push_back("inner"); co_await WaitForSeconds{0.1f}; journal.push_back("inner done"); };
    auto outer = [&]() -> Routine { co_await inner(); journal.push_back("outer"); };
    host->StartRoutine(outer());
    RunFor(0.2);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner", "inner done", "outer"}));
}

TEST_F(Routines, EndWithDeactivationDestructionOrStop) {
    // The counter runs on through all three phases: each new ticker adds one at once, inside
    // StartRoutine.
    int ticks = 0;
    auto ticker = [&]() -> Routine { for (;;) { ++ticks; co_await NextFrame{}; } };
    RoutineId id = host->StartRoutine(ticker());
    host->StopRoutine(id);
    Frames(2);
    EXPECT_EQ(ticks, 1);

    host->StartRoutine(ticker());
    host->gameObject().SetActive(false);
    Frames(2);
    EXPECT_EQ(ticks, 2);
    host->gameObject().SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 2) << "reactivation does not revive a stopped routine";

    host->StartRoutine(ticker());
    Destroy(host->gameObject());
    Frames(3);
    EXPECT_EQ(ticks, 4) << "one more tick in the frame of Destroy, none after";
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(Routines, RoutineThatDestroysItsOwnerEndsSafely) {
    auto selfDestruct = [&]() -> Routine {
        co_await NextFrame{};
        // Destruction is only queued, so the running body may go on to its next wait. The owner
        // must not go while its routine is still executing.
        Destroy(host->gameObject());
        journal.push_back("destroyed");
        co_await NextFrame{};
        journal.push_back("never");  // the frame's end took the owner and its routines
    };
    host->StartRoutine(selfDestruct());
    Frames(4);
    EXPECT_EQ(journal, (std::vector<std::string>{"destroyed"}));
}

TEST_F(Routines, InactiveObjectCannotStartRoutine) {
    host->gameObject().SetActive(false);
    // The routine object exists before StartRoutine can refuse it, so the empty journal also shows
    // that creating one runs none of its body. An id of 0 means nothing was started.
    EXPECT_EQ(host->StartRoutine(CountIn(journal, 1)), 0u);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
}  // namespace holdout
