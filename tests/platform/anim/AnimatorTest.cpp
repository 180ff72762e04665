/*
 * Plays a small controller on a tower object and steps the engine frame by frame to see states,
 * tracks, events and parameters work together. Triggers and bools set by a test take effect in the
 * next frame, which may change the state; the clip then moves the children and calls the handlers
 * named by its events. Frames last 1/60 s, so the expected positions and event counts follow from
 * the number of frames run. Warnings are collected through a log sink, and some tests compare the
 * whole list.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerLibrary.h"
#include "platform/anim/FloatProperty.h"
#include "platform/core/EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "support/TempFolder.h"

namespace holdout {
namespace {

// A tower that recoils while it shoots (game code sets "Shot" as a trigger while enemies are in
// range and clears it as a bool when the range empties), and a reward that fades in once.
constexpr const char* kTower = R"({
  "states": [
    { "name": "Idle" },
    { "name": "Shot", "loop": true, "length": 0.5,
      "tracks": [
        { "path": "Barrel", "property": "localPosition",
          "keys": [ { "time": 0, "value": [0, 0] }, { "time": 0.25, "value": [0, -1] }, { "time": 0.5, "value": [0, 0] } ] },
        { "path": "Flash", "property": "active", "keys": [ { "time": 0, "value": true }, { "time": 0.1, "value": false } ] } ],
      "events": [ { "time": 0.1, "name": "Fire" } ] },
    { "name": "Reward",
      "tracks": [ { "property": "alpha", "keys": [ { "time": 0, "value": 0 }, { "time": 1, "value": 1 } ] } ],
      "events": [ { "time": 1, "name": "Shown" } ] },
    { "name": "Done" }
  ],
  "transitions": [
    { "from": "Idle", "to": "Shot", "bool": "Shot", "value": true },
    { "from": "Shot", "to": "Idle", "bool": "Shot", "value": false },
    { "from": "*", "to": "Reward", "trigger": "Reward" },
    { "from": "Reward", "to": "Done", "atEnd": true }
  ]
})";

struct AnimatorFixture : testing::EngineFixture {
    testing::TempFolder folder;
    // Built from folder's path, so it must stay declared after folder.
    AnimatorControllerLibrary library{folder.path()};
    GameObject* tower = nullptr;
    GameObject* barrel = nullptr;
    GameObject* flash = nullptr;
    Animator* animator = nullptr;
    std::vector<std::string> warnings;
    int sink = 0;

    void SetUp() override {
        EngineFixture::SetUp();
        folder.Write("Tower.json", kTower);
        auto loaded = library.Get("Tower");
        ASSERT_TRUE(loaded.controller) << (loaded.errors.empty() ? "" : loaded.errors[0].Describe());
        tower = &scene->CreateObject("Tower1_Machine(Clone)");
        barrel = &scene->CreateObject("Barrel", &tower->transform());
        flash = &scene->CreateObject("Flash", &tower->transform());
        animator = &tower->AddComponent<Animator>(loaded.controller);
        // The sink captures this fixture, so TearDown has to remove it; otherwise a later log line
        // would call into a destroyed object.
        sink = Log::AddSink([this](const LogLine& line) {
            if (line.level == LogLevel::Warning) warnings.push_back(line.text);
        });
    }
    void TearDown() override { Log::RemoveSink(sink); }
};

using AnimatorPlay = AnimatorFixture;

TEST_F(AnimatorPlay, TriggerEntersClipWhoseEventsFireEachLoop) {
    int fired = 0;
    animator->OnEvent("Fire", [&] { ++fired; });
    Frame();
    EXPECT_EQ(animator->stateName(), "Idle");
    // A tower fires "Shot" every frame while enemies are in range.
    animator->SetTrigger("Shot");
    Frame();
    EXPECT_EQ(animator->stateName(), "Shot");
    EXPECT_TRUE(flash->activeSelf());
    // The clip is at time 0 after the frame that entered it. 15 frames later it is at 0.25 s, on
    // the key that holds the barrel at y -1, past the flash's end and the Fire event at 0.1 s.
    for (int i = 0; i < 15; ++i) {
        animator->SetTrigger("Shot");
        Frame();
    }
    EXPECT_NEAR(barrel->transform().localPosition().y, -1, 1e-3f);
    EXPECT_FALSE(flash->activeSelf());
    EXPECT_EQ(fired, 1);
    // Now 60 frames, or 1 s, have been played in a clip that loops every 0.5 s. Fire came at 0.1
    // and 0.6 s, hence two calls. Setting the trigger again each frame must not restart the clip,
    // or the count would differ.
    for (int i = 0; i < 45; ++i) {
        animator->SetTrigger("Shot");
        Frame();
    }
    EXPECT_EQ(animator->stateName(), "Shot");
    EXPECT_EQ(fired, 2);
    // After a whole number of loops, rounding may leave the time just before the wrap or just
    // after it, so the flash is compared with the actual time and not with a fixed answer.
    EXPECT_TRUE(flash->activeSelf() == (animator->stateTime() < 0.1f));

    animator->SetBool("Shot", false);  // the range emptied
    Frame();
    EXPECT_EQ(animator->stateName(), "Idle");
    RunFor(1.0);
    EXPECT_EQ(fired, 2);
}

TEST_F(AnimatorPlay, ClipEndLeadsOnAndGameTimeHoldsWhilePaused) {
    std::map<GameObject*, float> alpha;
    // These accessors are shared by all animators and refer to the local map, so they are cleared
    // again before the map is gone.
    FloatProperty::SetAlpha({[&](GameObject& o) { return alpha[&o]; }, [&](GameObject& o, float a) { alpha[&o] = a; }});
    bool shown = false;
    animator->OnEvent("Shown", [&] { shown = true; });
    animator->SetTrigger("Reward");
    Frame();
    EXPECT_EQ(animator->stateName(), "Reward");
    EXPECT_EQ(alpha[tower], 0);
    Time::SetTimeScale(0);
    RunFor(2.0);
    EXPECT_EQ(alpha[tower], 0);
    animator->realTime = true;
    RunFor(0.5);
    // The clip stood still while the time scale was 0, so only these 30 frames count. The
    // tolerance of 0.02 is a little more than the 1/60 that alpha gains in a frame.
    EXPECT_NEAR(alpha[tower], 0.5f, 0.02f);
    // 33 more frames bring the clip to 1.05 s, past its end at 1 s. Done has no tracks, so alpha
    // keeps the value of the last key.
    RunFor(0.55);
    FloatProperty::SetAlpha({});
    EXPECT_EQ(alpha[tower], 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(animator->stateName(), "Done");
    Frame();
    EXPECT_EQ(animator->stateName(), "Done");  // the trigger was used up on the way in
}

TEST_F(AnimatorPlay, EnablingAgainStartsOverWithParametersCleared) {
    animator->SetTrigger("Shot");
    Frame();
    // Still pending when the object is switched off. Reward can be entered from any state, so
    // staying in Idle after a frame proves that the trigger was cleared.
    animator->SetTrigger("Reward");
    tower->SetActive(false);
    tower->SetActive(true);
    EXPECT_EQ(animator->stateName(), "Idle");
    Frame();
    EXPECT_EQ(animator->stateName(), "Idle");
}

TEST_F(AnimatorPlay, MistakesInGameCodeWarnOnceAndChangeNothing) {
    animator->SetTrigger("Shoot");
    // The repeat must add no second line: the list below holds Shoot once.
    animator->SetTrigger("Shoot");
    animator->SetBool("Open", true);
    animator->SetTrigger("Shot");
    Frames(10);  // "Fire" has no handler
    // Together the 40 frames reach about 0.65 s, so Fire passes twice, at 0.1 and 0.6 s, but is
    // reported once.
    Frames(30);
    EXPECT_EQ(animator->stateName(), "Shot");
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Animator on 'Tower1_Machine(Clone)': no parameter 'Shoot'",
                            "Animator on 'Tower1_Machine(Clone)': no parameter 'Open'",
                            "Animator on 'Tower1_Machine(Clone)': event 'Fire' has no handler",
                        }));
}

TEST_F(AnimatorPlay, HandlerThatSwitchesItsObjectOffEndsTheFrameSafely) {
    int fired = 0;
    animator->OnEvent("Fire", [&] {
        ++fired;
        // This switches the animator's own object off while the animator is still in the middle of
        // its update, and the clip must not go on from there.
        tower->SetActive(false);
    });
    animator->SetTrigger("Shot");
    Frames(20);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(tower->activeSelf());
    // Removed while the tower is off, so the next play has to cope with a child that is no longer
    // there. The clip still runs, and three frames give a single warning.
    Destroy(*barrel);
    tower->SetActive(true);
    animator->SetTrigger("Shot");
    Frames(3);
    EXPECT_EQ(animator->stateName(), "Shot");
    EXPECT_EQ(warnings, (std::vector<std::string>{"Animator on 'Tower1_Machine(Clone)': no child 'Barrel' to animate"}));
}

}  // namespace
}  // namespace holdout
