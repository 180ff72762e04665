/*
 * Checks what winning or losing a level writes to the profile and how the result screens lead
 * home. The booking tests call the bookkeeping directly with a level, a grade and a score. The
 * screen tests wire a level state, its controls and both result panels together, then show a panel
 * or drain the health and press the finish button. All of them read the outcome back from the
 * profile by key.
 */
#include <gtest/gtest.h>

#include "level/GameManagerBehavior.h"
#include "level/GameOver.h"
#include "level/LevelFlowFixture.h"
#include "level/Victory.h"
#include "level/VictoryBookkeeping.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

int Key(const char* key) { return ProfileStore::ReadInt(key); }

struct VictoryBooks : testing::LevelFlowFixture {};

TEST_F(VictoryBooks, StarsCountOnlyTheBestGradeWon) {
    struct Win {
        int grade, stars, starCount;
    };
    // The total grows only by the improvement: a win at grade 2 gives 2 stars, grade 3 adds one
    // more, and the later wins at grades 1 and 3 add none. The win counters do count every win, so
    // WinHard ends at 2.
    const Win wins[] = {{2, 2, 2}, {3, 3, 3}, {1, 3, 3}, {3, 3, 3}};  // Medium, Hard, then Easy and Hard again
    for (const Win& w : wins) {
        BookVictory(4, w.grade, 0);
        EXPECT_EQ(Key("StarLevel_4"), w.stars) << "grade " << w.grade;
        EXPECT_EQ(Key("StarCount"), w.starCount) << "grade " << w.grade;
    }
    EXPECT_EQ(Key("WinMedium"), 1);
    EXPECT_EQ(Key("WinHard"), 2);
    EXPECT_EQ(Key("WinEasy"), 1);
}

TEST_F(VictoryBooks, OnlyTheLevelAtTheFrontierUnlocksTheNext) {
    // The level won must equal this number to raise it: winning level 3 leaves 5, winning level 5
    // makes it 6.
    ProfileStore::WriteInt("CountLevelPass", 5);
    BookVictory(3, 1, 0);
    EXPECT_EQ(Key("CountLevelPass"), 5);
    BookVictory(5, 1, 0);
    EXPECT_EQ(Key("CountLevelPass"), 6);
}

TEST_F(VictoryBooks, CoinsFollowTheGrade) {
    EXPECT_EQ(CoinsForScore(1000, 1), 27);
    EXPECT_EQ(CoinsForScore(1000, 2), 35);
    EXPECT_EQ(CoinsForScore(1000, 3), 50);
    EXPECT_EQ(CoinsForScore(1000, 0), 0);
    // A low score can pay nothing at all; there is no minimum of one coin.
    EXPECT_EQ(CoinsForScore(35, 1), 0);
    ProfileStore::WriteInt("Money", 100);
    // The coins returned are also added to the purse: 100 + 50 = 150.
    EXPECT_EQ(BookVictory(0, 3, 1000), 50);
    EXPECT_EQ(Key("Money"), 150);
    EXPECT_EQ(BookVictory(0, 7, 1000), 0) << "an unknown grade pays nothing and counts nothing";
    EXPECT_EQ(Key("Money"), 150);
}

// The two result screens over a level state with its defeat panel.
struct ResultScreens : testing::LevelFlowFixture {
    GameManagerBehavior* level = nullptr;
    Control_PlayGame* controls = nullptr;
    GameObject *victoryPanel = nullptr, *defeatPanel = nullptr;
    Victory* victory = nullptr;
    GameOver* defeat = nullptr;
    Label *score = nullptr, *coins = nullptr;

    void SetUp() override {
        LevelFlowFixture::SetUp();
        ProfileStore::WriteInt("Grade", 1);
        // The win is booked under this number, StarLevel_2, and not under the level state's
        // scenesValue of 3.
        ProfileStore::WriteInt("Level", 2);
        controls = &AddControls();
        victoryPanel = &Hidden("panel_Victory");
        defeatPanel = &Hidden("panel_GameOver");
        // Kept inactive until its level number, health and defeat panel are set, so that it wakes
        // with them in place.
        GameObject& manager = Hidden("GameManager");
        level = &manager.AddComponent<GameManagerBehavior>();
        level->scenesValue = 3;
        level->levels.HeathLevel = {2, 2, 2};
        level->panel_GameOver = defeatPanel;
        manager.SetActive(true);
        victory = &victoryPanel->AddComponent<Victory>();
        victory->panel_Defeat = defeatPanel;
        victory->btn_Finish = &AddButton("btn_FinishVictory");
        // The fixture and the screen share one label, so tests can read what the screen wrote.
        victory->score = score = &scene->CreateObject("score").AddComponent<Label>();
        victory->money = coins = &scene->CreateObject("money").AddComponent<Label>();
        victory->playControls = controls;
        defeat = &defeatPanel->AddComponent<GameOver>();
        defeat->panel_victory = victoryPanel;
        defeat->btn_Finish = &AddButton("btn_FinishDefeat");
        defeat->playControls = controls;
        Frame();
    }
    GameObject& Hidden(const char* name) {
        GameObject& o = scene->CreateObject(name);
        o.SetActive(false);
        return o;
    }
};

TEST_F(ResultScreens, VictoryBooksTheWinOnceAndGoesHomeWithAnAdvert) {
    AddGate();
    level->SetScore(1000);
    // Double speed, so the 1 expected below shows that the victory screen resets it.
    engine.clock().SetTimeScale(2);
    victoryPanel->SetActive(true);
    EXPECT_EQ(engine.clock().timeScale(), 1);
    EXPECT_EQ(score->text, "SCORE : 1000");
    EXPECT_EQ(coins->text, "27");
    EXPECT_EQ(Key("Money"), 27);
    EXPECT_EQ(Key("StarLevel_2"), 1);
    EXPECT_EQ(Key("CountLevelPass"), 0) << "level 2 is not the frontier (0)";
    EXPECT_EQ(Size(*controls->btn_pause.Get()), 0);
    // Hiding and showing the panel activates the screen a second time, which must not book the win
    // again.
    victoryPanel->SetActive(false);
    victoryPanel->SetActive(true);
    EXPECT_EQ(Key("Money"), 27) << "showing the screen again pays nothing more";
    Frame();

    victory->btn_Finish->Press();
    // The second press must count for nothing: one victory and one advert in the end.
    victory->btn_Finish->Press();
    EXPECT_EQ(Key("VictoryTimes"), 1);
    RunFor(2.1);
    EXPECT_EQ(ActiveScene(), "GameMenu");
    EXPECT_EQ(StandInServices::Shared().interstitialsShown(), 1);
}

TEST_F(ResultScreens, DefeatShowsItsScreenAndGoesHomeWithAnAdvert) {
    level->SetHealth(0);
    // Health that falls further after the defeat must not count a second one.
    level->SetHealth(-1);
    EXPECT_TRUE(Shown(*defeatPanel));
    EXPECT_EQ(Key("DefeatTimes"), 1);
    EXPECT_EQ(Size(*controls->btn_x2.Get()), 0);
    Frame();
    defeat->btn_Finish->Press();
    EXPECT_EQ(Key("IDSceneIsLoaded"), 0);
    // The same wait as with a gate in the victory test, but here none was added.
    RunFor(2.1);
    EXPECT_EQ(ActiveScene(), "GameMenu") << "home even without a gate";
    EXPECT_EQ(StandInServices::Shared().interstitialsShown(), 1);
}

TEST_F(ResultScreens, ALostLevelIsNotWonAfterwards) {
    // At grade 1 this score would pay 27 coins, so the purse staying at 0 shows that the win was
    // refused.
    level->SetScore(1000);
    level->SetHealth(0);
    victoryPanel->SetActive(true);  // a timed level's clock ending after the defeat
    EXPECT_FALSE(Shown(*victoryPanel));
    EXPECT_TRUE(Shown(*defeatPanel));
    EXPECT_EQ(Key("Money"), 0);
    EXPECT_EQ(Key("StarCount"), 0);
}

}  // namespace
}  // namespace holdout
