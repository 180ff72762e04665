/*
 * Presses the speed, pause and settings buttons and checks the clock and which buttons show. The
 * controls get a frame to start before the first press.
 */
#include <gtest/gtest.h>

#include "level/LevelFlowFixture.h"

namespace holdout {
namespace {

struct PlayControls : testing::LevelFlowFixture {};

TEST_F(PlayControls, ButtonsSetTheSpeedAndSwapEachOther) {
    Control_PlayGame& c = AddControls();
    Frame();
    struct Step {
        // A pointer to the button's field, so the table can name buttons before any controls
        // object is involved.
        Ref<Button> Control_PlayGame::*press;
        double scale;
        bool x1Shown, playShown;
    };
    const Step steps[] = {
        {&Control_PlayGame::btn_x2, 2, true, false},
        {&Control_PlayGame::btn_pause, 0, false, true},  // pausing at double speed hides normal speed
        {&Control_PlayGame::btn_play, 1, false, false},  // and resuming is normal speed, not double
        {&Control_PlayGame::btn_x2, 2, true, false},
        {&Control_PlayGame::btn_x1, 1, false, false},
        {&Control_PlayGame::btn_pause, 0, false, true},
    };
    // Each step starts from the state the last one left, so their order matters.
    for (const Step& s : steps) {
        (c.*s.press)->Press();
        EXPECT_EQ(engine.clock().timeScale(), s.scale);
        EXPECT_EQ(Shown(*c.btn_x1.Get()), s.x1Shown);
        EXPECT_EQ(Shown(*c.btn_play.Get()), s.playShown);
    }
    // The last step left the clock at 0, so a speed of 1 here shows that opening the settings
    // lifts the pause.
    c.btn_Setting->Press();
    EXPECT_EQ(engine.clock().timeScale(), 1) << "the settings panel pauses by itself after its pop-in";
    EXPECT_TRUE(Shown(*c.panel_Setting.Get()));
}

TEST_F(PlayControls, FinishGameFoldsTheSpeedButtons) {
    Control_PlayGame& c = AddControls();
    // Shrunk before the first frame, so a size of 1 afterwards proves that starting the controls
    // resets it.
    c.btn_x2->gameObject().transform().SetLocalScale({0.5f, 0.5f});
    Frame();
    EXPECT_EQ(Size(*c.btn_x2.Get()), 1) << "full size when the controls start";
    c.FinishGame();
    for (Button* b : {c.btn_x2.Get(), c.btn_x1.Get(), c.btn_pause.Get(), c.btn_play.Get()}) EXPECT_EQ(Size(*b), 0);
    EXPECT_EQ(Size(*c.btn_Setting.Get()), 1);
}

}  // namespace
}  // namespace holdout
