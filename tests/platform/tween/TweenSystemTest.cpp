/*
 * Runs tweens through a live engine and looks at the object, the callbacks and the running count
 * as time passes. A test starts a tween through Tweens, chains ease, delay, clock or callback onto
 * the result, then moves time on with Frame, Frames or RunFor. Checks come after the stepping,
 * since it is the frames that change the values.
 */
#include <gtest/gtest.h>

#include "platform/core/EngineFixture.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"

namespace holdout {
namespace {

struct TweenFixture : testing::EngineFixture {
    TweenSystem* tweens = nullptr;
    GameObject* panel = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        tweens = &engine.AddSystem<TweenSystem>();
        panel = &scene->CreateObject("panel_GameOver");
    }
};

using Tween = TweenFixture;

TEST_F(Tween, MovesAlongItsCurveAndCallsBackOnceAtTheEnd) {
    panel->transform().SetLocalPosition({0, -600});
    int done = 0;
    Tweens::MoveLocal(*panel, {0, 0}, 1.0f).SetEase(Ease::OutBack).OnComplete([&] { ++done; });
    // Thirty frames are half of the one-second tween, so a frame is 1/60 s. OutBack is about
    // 1.0877 there, which puts y near 52.6, above the bound of 30 below.
    Frames(30);
    EXPECT_NEAR(panel->transform().localPosition().y, -600 + 600 * Evaluate(Ease::OutBack, 0.5f), 1e-2f);
    EXPECT_GT(panel->transform().localPosition().y, -600 + 600 * 1.05f);  // past the target, on its way back
    // 58 frames in all fall short of the end and 61 are past it, so a little rounding in the frame
    // times cannot tip either check.
    Frames(28);
    EXPECT_EQ(done, 0);
    Frames(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(panel->transform().localPosition(), Vec2(0, 0));
    Frames(5);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens->runningCount(), 0u);
}

// Starts a half-second scale tween from its first Update.
struct PopIn : Component {
    void Update() override {
        if (!started) Tweens::Scale(gameObject(), {2, 2}, 0.5f);
        started = true;
    }
    bool started = false;
};

TEST_F(Tween, MadeDuringUpdateItLastsItsFullDuration) {
    panel->AddComponent<PopIn>();
    Frame();
    EXPECT_EQ(panel->transform().localScale(), Vec2(1, 1));  // none of that frame's time is its own
    // Counted from the frame after the one that made the tween, 28 frames are 0.467 s of the half
    // second and 30 are all of it.
    Frames(28);
    EXPECT_LT(panel->transform().localScale().x, 2);
    Frames(2);
    EXPECT_EQ(panel->transform().localScale(), Vec2(2, 2));
}

TEST_F(Tween, DelayWaitsAndTheStartValueIsTakenWhenItEnds) {
    Tweens::Scale(*panel, {0, 0}, 0.5f).SetDelay(1.0f);
    RunFor(0.5);
    panel->transform().SetLocalScale({2, 2});  // changed during the delay: the tween starts from here
    RunFor(0.5);
    EXPECT_NEAR(panel->transform().localScale().x, 2, 0.05f);
    // Now 1.25 s in: the delay took 1 s, so the tween is halfway from 2 to 0. It ends at 1.5 s,
    // and the last check is at 1.55 s.
    RunFor(0.25);
    EXPECT_NEAR(panel->transform().localScale().x, 1, 0.05f);
    RunFor(0.3);
    EXPECT_EQ(panel->transform().localScale(), Vec2(0, 0));
}

TEST_F(Tween, ZeroSecondsSetsTheValueInTheSameFrame) {
    Tweens::Scale(*panel, {0, 0}, 0).SetEase(Ease::OutBack);
    Frame();
    EXPECT_EQ(panel->transform().localScale(), Vec2(0, 0));
}

TEST_F(Tween, GameTimeTweenHoldsWhilePausedRealTimeTweenRuns) {
    GameObject& dialog = scene->CreateObject("panel_Dialog");
    bool gameDone = false, realDone = false;
    Tweens::Scale(*panel, {2, 2}, 0.5f).OnComplete([&] { gameDone = true; });
    Tweens::Scale(dialog, {2, 2}, 0.5f).SetRealTime().OnComplete([&] { realDone = true; });
    Time::SetTimeScale(0);
    Frame();
    RunFor(1.0);
    EXPECT_EQ(panel->transform().localScale(), Vec2(1, 1));
    EXPECT_FALSE(gameDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(2);
    // At double speed 0.26 s of real time is 0.52 s of game time, just enough for the half-second
    // tween that has not moved so far.
    RunFor(0.26);
    EXPECT_TRUE(gameDone);
}

TEST_F(Tween, TweenOfADestroyedObjectIsDroppedWithoutCallback) {
    bool called = false;
    Tweens::MoveLocal(*panel, {5, 5}, 0.5f).OnComplete([&] { called = true; });
    Frames(3);
    Destroy(*panel);
    Frame();
    RunFor(1.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(tweens->runningCount(), 0u);
}

TEST_F(Tween, KillStopsTheObjectsTweensWhereTheyStand) {
    GameObject& other = scene->CreateObject("other");
    bool called = false;
    TweenHandle move = Tweens::MoveLocal(*panel, {10, 0}, 1.0f).OnComplete([&] { called = true; });
    Tweens::Scale(*panel, {3, 3}, 1.0f);
    TweenHandle kept = Tweens::Scale(other, {3, 3}, 1.0f);
    Frames(16);
    Tweens::Kill(*panel);
    // A copy of the position after 16 frames; two more seconds would carry a live tween to its end
    // at x = 10.
    Vec2 stopped = panel->transform().localPosition();
    RunFor(2.0);
    EXPECT_EQ(panel->transform().localPosition(), stopped);
    EXPECT_FALSE(called);
    EXPECT_FALSE(move.IsRunning());
    EXPECT_EQ(other.transform().localScale(), Vec2(3, 3));
    EXPECT_FALSE(kept.IsRunning());
    move.SetDelay(3).Kill();  // a finished handle is harmless
}

TEST_F(Tween, CompletionMayChainTheNextTween) {
    // The card form's help picture: grow, wait two seconds, shrink, then hide.
    panel->transform().SetLocalScale({1, 0});
    Tweens::Scale(*panel, {1, 1}, 0.3f).SetEase(Ease::OutBack).OnComplete([this] {
        Tweens::Scale(*panel, {1, 0}, 0.2f).SetEase(Ease::InBack).SetDelay(2).OnComplete([this] { panel->SetActive(false); });
    });
    // The grow ends near 0.3 s, the wait near 2.3 s and the shrink near 2.5 s. The checks fall at
    // 0.35 s, at 2.35 s (shrinking but still active) and at 2.6 s.
    RunFor(0.35);
    EXPECT_EQ(panel->transform().localScale(), Vec2(1, 1));
    RunFor(2.0);
    EXPECT_TRUE(panel->activeSelf());
    RunFor(0.25);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(panel->transform().localScale(), Vec2(1, 0));
}

TEST_F(Tween, AnchoredPositionFollowsTheInstalledAccessor) {
    Vec2 anchored{100, 100};
    Vec2Property::SetAnchoredPosition({[&](GameObject&) { return anchored; }, [&](GameObject&, Vec2 v) { anchored = v; }});
    Tweens::MoveAnchored(*panel, {0, 0}, 0.5f);
    RunFor(0.6);
    // Both lambdas refer to the local anchored, so the accessor must be taken out before the test
    // returns. An empty one brings back the default used below.
    Vec2Property::SetAnchoredPosition({});
    EXPECT_EQ(anchored, Vec2(0, 0));
    EXPECT_EQ(panel->transform().localPosition(), Vec2(0, 0));

    panel->transform().SetLocalPosition({4, 4});
    Tweens::MoveAnchored(*panel, {8, 8}, 0);  // the default: the local position
    Frame();
    EXPECT_EQ(panel->transform().localPosition(), Vec2(8, 8));
}

}  // namespace
}  // namespace holdout
