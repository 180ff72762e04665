/*
 * Drives two groups of menu effects frame by frame. The InfoPanel tests build a small tree of
 * panels and buttons by hand, wire it into an Infor component, then switch the panel on and read
 * positions, scale and active flags as its opening animation and tabs run. The Presentation tests
 * need only the bare engine: one turns an image against game time, the other moves an object and
 * checks how far the background layers follow. Each check depends on how many frames or seconds
 * ran before it.
 */
#include <gtest/gtest.h>

#include "menus/BackgroundParallax.h"
#include "menus/ImageSpiner.h"
#include "menus/Infor.h"
#include "menus/SettingsFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace holdout {
namespace {

struct InfoPanel : testing::SettingsFixture {
    GameObject *panel = nullptr, *box = nullptr, *column = nullptr, *pages = nullptr, *towers = nullptr, *enemies = nullptr,
               *parent = nullptr;
    Infor* info = nullptr;

    // The panel is switched off before Infor is added and stays off while the fields are filled,
    // so the component is first activated by a test's SetActive(true), with its references in
    // place.
    void SetUp() override {
        SettingsFixture::SetUp();
        parent = &AddHidden("panel_Map");
        panel = &CreateCanvas(*scene, "panel_infor");
        panel->SetActive(false);
        box = &CreateUiObject("panel_Box", panel->transform());
        column = &CreateUiObject("panel_Button", box->transform());
        pages = &CreateUiObject("panel_Scroll", box->transform());
        towers = &CreateUiObject("panel_Tower", pages->transform());
        enemies = &CreateUiObject("panel_Enemy", pages->transform());
        info = &panel->AddComponent<Infor>();
        info->btn_TowerOff = &AddButton("btn_TowerOff", *column);
        info->btn_TowerOn = &AddButton("btn_TowerOn", *column);
        info->btn_EnemyOff = &AddButton("btn_EnemyOff", *column);
        info->btn_EnemyOn = &AddButton("btn_EnemyOn", *column);
        info->btn_Back = &AddButton("btn_Back", *column);
        info->panel_infor = panel;
        info->panel_Box = box;
        info->panel_Button = column;
        info->panel_Scroll = pages;
        info->panel_Tower = towers;
        info->panel_Enemy = enemies;
        info->parentPanel = parent;
    }
    Vec2 At(GameObject& part) { return part.GetComponent<RectTransform>()->anchoredPosition; }
    bool Shown(const Ref<Button>& b) { return b->gameObject().activeSelf(); }
};

TEST_F(InfoPanel, GrowsInThenSlidesItsTabsAndPagesIntoPlace) {
    panel->SetActive(true);
    Frame();
    // After one frame the box is still close to its enlarged start, while the column waits 125 to
    // the left and the pages 800 above.
    EXPECT_GT(box->transform().localScale().x, 1.4f);
    EXPECT_EQ(At(*column), (Vec2{-125, 0}));
    EXPECT_EQ(At(*pages), (Vec2{0, 800}));
    // The scale must be done by about 0.75 s; the column and pages get until about 1.45 s.
    RunFor(0.75);
    EXPECT_FLOAT_EQ(box->transform().localScale().x, 1);
    RunFor(0.7);
    EXPECT_EQ(At(*column), (Vec2{0, 0}));
    EXPECT_EQ(At(*pages), (Vec2{0, 0}));
}

TEST_F(InfoPanel, TabsSwitchBetweenTowerAndEnemyPagesAndBackLeaves) {
    panel->SetActive(true);
    Frame();
    info->btn_EnemyOff->Press();
    EXPECT_TRUE(Shown(info->btn_EnemyOn) && enemies->activeSelf());
    // Negating the "or" demands that both are off: the other tab's lit button and its page.
    EXPECT_FALSE(Shown(info->btn_TowerOn) || towers->activeSelf());
    info->btn_TowerOff->Press();
    EXPECT_TRUE(Shown(info->btn_TowerOn) && towers->activeSelf());
    EXPECT_FALSE(Shown(info->btn_EnemyOn) || enemies->activeSelf());
    info->btn_Back->Press();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(parent->activeSelf());
}

using Presentation = testing::EngineFixture;

TEST_F(Presentation, ASpinningImageTurnsWithGameTime) {
    ImageSpiner& spinner = scene->CreateObject("Glow").AddComponent<ImageSpiner>();
    RunFor(0.5);
    // Half a second at -200 gives -100; the tolerance of 4 degrees is 0.02 s of turning.
    EXPECT_NEAR(spinner.transform().localRotation(), -100, 4);  // -200 degrees a second
    engine.clock().SetTimeScale(0);
    float paused = spinner.transform().localRotation();
    RunFor(0.5);
    EXPECT_EQ(spinner.transform().localRotation(), paused);
}

TEST_F(Presentation, BackgroundLayersFollowSidewaysMovesEachAtItsOwnPace) {
    GameObject& mover = scene->CreateObject("Map");
    BackgroundParallax& parallax = mover.AddComponent<BackgroundParallax>();
    GameObject& nearLayer = scene->CreateObject("Near");
    GameObject& farLayer = scene->CreateObject("Far");
    Transform& near = nearLayer.transform();
    Transform& far = farLayer.transform();
    near.SetPosition({0, 3});
    far.SetPosition({0, 5});
    // The place in this list sets the pace: index 0 moves by half the distance here, index 1 by
    // the whole.
    parallax.Backgrounds = {&nearLayer, &farLayer};
    parallax.ParallaxScale = 0.5f;
    parallax.ParallaxReductionFactor = 1;
    parallax.Smoothing = 1000;  // the whole way in one frame
    // A frame passes before the move, so the next one sees a step from 0 to 2.
    Frame();
    mover.transform().SetPosition({2, 0});
    Frame();
    EXPECT_FLOAT_EQ(near.position().x, -1);  // -2 x 0.5 x (0 x 1 + 1)
    EXPECT_FLOAT_EQ(far.position().x, -2);   // -2 x 0.5 x (1 x 1 + 1)
    EXPECT_EQ(near.position().y, 3);
    Frame();
    EXPECT_FLOAT_EQ(near.position().x, -1) << "no move, no follow";

    parallax.Smoothing = 6;  // a tenth of the way per 60th of a second
    // Going back from 2 to 0 asks the near layer for +2 x 0.5 = +1, and one frame covers 6 / 60 =
    // 0.1 of it, from -1 to -0.9.
    mover.transform().SetPosition({0, 0});
    Frame();
    EXPECT_NEAR(near.position().x, -1 + 0.1f, 1e-4f);
}

}  // namespace
}  // namespace holdout
