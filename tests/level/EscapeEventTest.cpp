/*
 * Sends the back key through the event system and checks what EscapeEvent does with it: open a
 * dialog, load a scene or nothing. The tests set its public fields first, then press the key or
 * call OnClick.
 */
#include <gtest/gtest.h>

#include "level/EscapeEvent.h"
#include "level/LevelFlowFixture.h"
#include "platform/core/Time.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/FrontEnd.h"

namespace holdout {
namespace {

struct BackKey : testing::LevelFlowFixture {
    EscapeEvent* back = nullptr;

    void SetUp() override {
        LevelFlowFixture::SetUp();
        AddHeadlessFrontEnd(engine);
        back = &scene->CreateObject("BackKey").AddComponent<EscapeEvent>();
    }
    // The key is only queued or noted until a frame runs, so both steps belong together.
    void Press() {
        engine.GetSystem<EventSystem>()->KeyDown(Key::Back);
        Frame();
    }
};

TEST_F(BackKey, OpensItsDialogWhenTheScreenAsksBeforeLeaving) {
    GameObject& dialog = scene->CreateObject("Panel_Exit");
    dialog.SetActive(false);
    back->leaveTheApplication = true;
    back->dialog_load = &dialog;
    back->sceneName = "GameMenu";  // the dialog wins over the scene
    Press();
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(ActiveScene(), "Level");
}

TEST_F(BackKey, LoadsItsSceneAndAPausedGameArrivesRunning) {
    back->sceneName = "GameMenu";
    engine.clock().SetTimeScale(0);
    Press();
    // The scene change needs a few frames after the press, and the time scale of 0 must not hold
    // it up.
    Frames(5);
    EXPECT_EQ(ActiveScene(), "GameMenu");
    EXPECT_EQ(Time::timeScale(), 1) << "the menu must not open frozen";
}

TEST_F(BackKey, DoesNothingWithoutADialogOrAScene) {
    back->OnClick();
    Frames(3);
    EXPECT_EQ(ActiveScene(), "Level");
}

}  // namespace
}  // namespace holdout
