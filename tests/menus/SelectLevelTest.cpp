// The title and the level map of the real menu: the slide out, the open levels, the stars, the
// scroll to the player's progress, the difficulty panel and the map's other buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MenuFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "profile/DataManager.h"

namespace holdout::testing {
namespace {

using LevelMap = MenuFixture;

float Scale(GameObject& o) { return o.transform().localScale().x; }

TEST_F(LevelMap, AFreshProfileStartsOnTheTitleAndStartRevealsLevelOneOnly) {
    Open();
    RunFor(1.2);
    EXPECT_TRUE(Shown("panel_Title"));
    EXPECT_FALSE(Shown("panel_Map"));
    EXPECT_EQ(ProfileStore::ReadInt("Money"), 500) << "the first run wrote its values";
    Click("btn_Start");
    // The map is still hidden at 0.5 s and must be showing at 1.1 s, so the two checks enclose the
    // end of the slide.
    RunFor(0.5);
    EXPECT_FALSE(Shown("panel_Map")) << "the map waits for the slide to end";
    RunFor(0.6);
    EXPECT_TRUE(Shown("panel_Map"));
    EXPECT_TRUE(Shown("panel_Level1"));
    EXPECT_FALSE(Shown("panel_Level2"));
    EXPECT_EQ(Text("text_TotalStar"), "X 0");
    EXPECT_EQ(ProfileStore::ReadInt("TutNum"), 1) << "the first visit ended";
    // The difficulty panel is hidden by a scale of 0, not by its active flag, so the scale is what
    // the tests read.
    EXPECT_EQ(Scale(Find("panelStart")), 0);
}

TEST_F(LevelMap, OpenLevelsFollowTheLevelsPassed) {
    // One level past those passed is open: 0 opens level 1 and 5 opens levels 1 to 6. 19 and 20
    // both open all twenty, since there is no level 21.
    for (int passed : {0, 5, 19, 20}) {
        ProfileStore::WriteInt("CountLevelPass", passed);
        Show("panel_Map");
        for (int n = 1; n <= 20; ++n) EXPECT_EQ(Shown("panel_Level" + std::to_string(n)), n <= passed + 1) << passed << " level " << n;
    }
}

TEST_F(LevelMap, EachLevelShowsItsStarsAndTheTotal) {
    ProfileStore::WriteInt("CountLevelPass", 4);
    const int stars[] = {3, 0, 2, 1, 7};  // 7: a value no victory writes
    // The star keys count from 0 and the panels from 1, so StarLevel_0 holds the stars of
    // panel_Level1.
    for (int i = 0; i < 5; ++i) ProfileStore::WriteInt("StarLevel_" + std::to_string(i), stars[i]);
    ProfileStore::WriteInt("StarCount", 6);
    Show("panel_Map");
    // Level 1 shows three stars, level 3 two and level 4 one. The out-of-range 7 on level 5 must
    // light none, not all three.
    for (int i = 0; i < 5; ++i)
        for (int s = 1; s <= 3; ++s)
            EXPECT_EQ(Shown("panel_Level" + std::to_string(i + 1) + "/Star" + std::to_string(s)), s <= stars[i] && stars[i] <= 3)
                << "level " << i + 1 << " star " << s;
    // The total comes from StarCount, not from adding up the levels, which with the 7 would give
    // 13.
    EXPECT_EQ(Text("text_TotalStar"), "X 6");
}

TEST_F(LevelMap, TheMapScrollsOnceToTheProgressPastTheTenthLevel) {
    struct Case {
        int passed;
        float position;
    };
    // Up to ten levels passed the map stays at its left end; beyond that the position is the
    // number passed over 60, so 11 gives about 0.183.
    for (Case c : {Case{0, 0}, Case{10, 0}, Case{11, 11 / 60.0f}, Case{20, 20 / 60.0f}}) {
        ProfileStore::WriteInt("CountLevelPass", c.passed);
        // The map is shown anew for each case, because the scroll is set when it opens from the
        // count just written.
        Show("panel_Map");
        ScrollRect& scroll = *Find("scroll_Map").GetComponent<ScrollRect>();
        EXPECT_NEAR(scroll.horizontalNormalizedPosition(), c.position, 1e-3) << c.passed;
        EXPECT_TRUE(scroll.inertia);
    }
}

// However far the player has come, the level to play next is on the screen the map opens on.
TEST_F(LevelMap, TheNewestOpenLevelIsInViewWhenTheMapOpens) {
    for (int passed = 0; passed <= 20; ++passed) {
        ProfileStore::WriteInt("CountLevelPass", passed);
        Show("panel_Map");
        Rect view = Find("scroll_Map").GetComponent<RectTransform>()->ScreenRect();
        // The next level is one past those passed, but with all 20 passed it stays at 20, as there
        // is no button for a 21st.
        int newest = std::min(passed, 19) + 1;
        Rect node = Find("btn_Level" + std::to_string(newest)).GetComponent<RectTransform>()->ScreenRect();
        // Both edges are compared, so a button cut off at the side of the view also fails.
        EXPECT_GE(node.min.x, view.min.x) << passed;
        EXPECT_LE(node.max.x, view.max.x) << passed;
    }
}

TEST_F(LevelMap, ALevelThenADifficultyStoresBothAndOpensTheLoadout) {
    // Three levels passed open levels 1 to 4, so the button of level 3 can be clicked.
    ProfileStore::WriteInt("CountLevelPass", 3);
    Show("panel_Map");
    Click("btn_Level3");
    EXPECT_NEAR(Scale(Find("panelStart")), 1.1f, 0.02f) << "it pops in from 1.1";
    RunFor(0.5);
    EXPECT_EQ(Scale(Find("panelStart")), 1);
    Click("btn_Medium");
    // The stored level counts from 0, so btn_Level3 writes 2. The grade is also 2 here, but that
    // comes from btn_Medium.
    EXPECT_EQ(ProfileStore::ReadInt("Level"), 2);
    EXPECT_EQ(ProfileStore::ReadInt("Grade"), 2);
    EXPECT_TRUE(Shown("panel_PickGun"));
    EXPECT_EQ(Scale(Find("panelStart")), 0);
}

TEST_F(LevelMap, MapButtonsCallTheServices) {
    // Each from a fresh map: the panels they open cover the other buttons.
    for (const char* button : {"btn_Setting", "btn_Achievement", "btn_Infor", "btn_Exit", "btn_Ranking"}) {
        Show("panel_Map");
        Click(button);
    }
    EXPECT_EQ(StandInServices::Shared().interstitialsShown(), 2) << "settings and exit";
    EXPECT_TRUE(Logged("Clicked Leaderboard____")) << "through the services hub";
    EXPECT_TRUE(Logged("Clicked Ranking"));
    // btn_Ranking was pressed last, and it must leave the map showing.
    EXPECT_TRUE(Shown("panel_Map"));
}

TEST_F(LevelMap, UpgradeWithoutTheShopSceneIsLoggedAndTheMapStays) {
    Show("panel_Map");
    Click("btn_Upgrade");
    // Leaves time for a delayed scene change; afterwards GameMenu must still be the active scene.
    RunFor(2.2);
    EXPECT_EQ(engine.scenes().activeScene()->name(), "GameMenu");
    EXPECT_TRUE(Logged("Upgrade"));
    EXPECT_TRUE(Shown("panel_Map"));
}

}  // namespace
}  // namespace holdout::testing
