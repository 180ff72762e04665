/*
 * Drives the in-game menu by opening its panel, letting time run and pressing its buttons. Opening
 * starts a pop-in of the dialog, and the pause comes only when that has finished, so the tests
 * differ mainly in how long they wait before a press. Each way out must leave the clock at normal
 * speed, even when pressed during the pop-in.
 */
#include <gtest/gtest.h>

#include "level/LevelFlowFixture.h"
#include "level/Menu_Ingame.h"

namespace holdout {
namespace {

struct InGameMenu : testing::LevelFlowFixture {
    Menu_Ingame* menu = nullptr;
    GameObject *panel = nullptr, *dialog = nullptr, *settings = nullptr;

    void SetUp() override {
        LevelFlowFixture::SetUp();
        panel = &scene->CreateObject("panel_menu");
        // Hidden until Open, so the menu has all its buttons and panels before it is first shown.
        panel->SetActive(false);
        dialog = &scene->CreateObject("panel_Dialog", &panel->transform());
        settings = &scene->CreateObject("panel_Setting");
        settings->SetActive(false);
        menu = &panel->AddComponent<Menu_Ingame>();
        menu->btn_Resume = &AddButton("btn_Resume");
        menu->btn_Setting = &AddButton("btn_Setting");
        menu->btn_Replay = &AddButton("btn_Replay");
        menu->btn_Exit = &AddButton("btn_Exit");
        menu->panel_menu = panel;
        menu->panel_Setting = settings;
        menu->panel_Dialog = dialog;
    }
    void Open(double seconds) {
        panel->SetActive(true);
        RunFor(seconds);
    }
};

TEST_F(InGameMenu, PausesOnlyOnceItsDialogHasPoppedIn) {
    engine.clock().SetTimeScale(2);
    Open(0.3);
    EXPECT_EQ(engine.clock().timeScale(), 2);
    // The pop-in overshoots: after 0.3 s the dialog is larger than full size, and by 0.6 s it has
    // settled at exactly 1.
    EXPECT_GT(dialog->transform().localScale().x, 1);
    RunFor(0.3);
    EXPECT_EQ(engine.clock().timeScale(), 0);
    EXPECT_FLOAT_EQ(dialog->transform().localScale().x, 1);
}

TEST_F(InGameMenu, ResumeAndSettingsCloseItAtNormalSpeed) {
    Open(1);
    menu->btn_Resume->Press();
    EXPECT_EQ(engine.clock().timeScale(), 1);
    EXPECT_FALSE(Shown(*panel));
    // Closing folds the dialog back to 0, ready for the next pop-in.
    EXPECT_EQ(dialog->transform().localScale().x, 0);
    Open(1);
    menu->btn_Setting->Press();
    EXPECT_EQ(engine.clock().timeScale(), 1);
    EXPECT_FALSE(Shown(*panel));
    EXPECT_TRUE(Shown(*settings));
}

TEST_F(InGameMenu, ClosedBeforeThePopInEndsTheLevelIsNotLeftPaused) {
    Open(0.1);
    menu->btn_Resume->Press();
    // Runs well past the moment the pop-in would have ended, when a pause left behind would
    // strike.
    RunFor(1);
    EXPECT_EQ(engine.clock().timeScale(), 1);
}

TEST_F(InGameMenu, ReplayRebuildsTheLevel) {
    Open(1);
    menu->btn_Replay->Press();
    EXPECT_EQ(engine.clock().timeScale(), 1);
    Frame();
    // One build from SetUp and one from the replay, which takes a frame to happen although the
    // speed is back at once.
    EXPECT_EQ(levelBuilds, 2);
    EXPECT_EQ(ActiveScene(), "Level");
}

TEST_F(InGameMenu, ExitGoesHomeBehindTheGateWithoutAnAdvert) {
    Animator& gate = AddGate();
    // Starts at 1 so that the 0 read below must come from the exit button.
    ProfileStore::WriteInt("IDSceneIsLoaded", 1);
    Open(0.1);  // still popping in: its pause must not freeze the way home
    menu->btn_Exit->Press();
    // A second press while the gate is closing must not disturb the trip home.
    menu->btn_Exit->Press();
    EXPECT_EQ(ProfileStore::ReadInt("IDSceneIsLoaded"), 0);
    // After 1.75 s the gate is shut but the level is still active; by 2.05 s the menu has loaded
    // behind it.
    RunFor(1.75);
    EXPECT_EQ(gate.stateName(), "Closed");
    EXPECT_EQ(ActiveScene(), "Level");
    RunFor(0.3);
    EXPECT_EQ(ActiveScene(), "GameMenu");
    EXPECT_EQ(gate.stateName(), "Opening") << "the gate survives the load and opens over the menu";
    EXPECT_EQ(StandInServices::Shared().interstitialsShown(), 0);
    EXPECT_EQ(levelBuilds, 1);
}

}  // namespace
}  // namespace holdout
