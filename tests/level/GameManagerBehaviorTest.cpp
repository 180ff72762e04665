/*
 * Checks how GameManagerBehavior turns level, grade, waves, health and kills into label texts and
 * the lost state. StartLevel builds the component by hand with its labels and an in-memory
 * profile, and runs one frame; tests then call its setters and read the labels. A test must call
 * StartLevel before it touches gm.
 */
#include <gtest/gtest.h>

#include "level/GameManagerBehavior.h"
#include "platform/core/EngineFixture.h"
#include "platform/store/ProfileDatabase.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Label.h"

namespace holdout {
namespace {

// Owns a profile of its own for each test, so a count such as DefeatTimes starts from nothing.
struct LevelState : testing::EngineFixture {
    std::unique_ptr<ProfileDatabase> db = ProfileDatabase::OpenInMemory();
    GameManagerBehavior* gm = nullptr;
    Label *money = nullptr, *health = nullptr, *info = nullptr, *waveLabel = nullptr, *waveMax = nullptr,
          *finalWave = nullptr, *kills = nullptr;
    GameObject* gameOverPanel = nullptr;

    Label* AddLabel(const char* name) { return &scene->CreateObject(name).AddComponent<Label>(); }

    // A level scene's GameManager on `grade`, started.
    void StartLevel(int level, int grade, std::array<int, 3> money_ = {100, 200, 300}) {
        ProfileStore::Install(*db);
        // Grade 0 writes nothing, which leaves the profile without a grade.
        if (grade) ProfileStore::WriteInt("Grade", grade);
        engine.AddSystem<TweenSystem>();
        GameObject& object = scene->CreateObject("GameManager");
        // Kept inactive while the fields are filled, so that the component does not start with its
        // labels and level values unset. SetActive(true) and the frame below then let it start.
        object.SetActive(false);
        gm = &object.AddComponent<GameManagerBehavior>();
        gm->scenesValue = level;
        gm->levels.MONEYLevel = money_;
        gm->levels.HeathLevel = {20, 15, 1};
        gm->MONEYLabel = money = AddLabel("MONEYLabel");
        gm->healthLabel = health = AddLabel("healthLabel");
        gm->Level_Infor = info = AddLabel("Level_Infor");
        gm->waveLabel = waveLabel = AddLabel("waveLabel");
        gm->waveMax = waveMax = AddLabel("waveMax");
        gm->finalwave = finalWave = AddLabel("finalwave");
        gm->KilledText = kills = AddLabel("KilledText");
        gameOverPanel = &scene->CreateObject("panel_GameOver");
        gameOverPanel->SetActive(false);
        gm->panel_GameOver = gameOverPanel;
        object.SetActive(true);
        Frame();
    }
    // Runs before the fixture's members are destroyed, so the store lets go of db while it still
    // exists.
    void TearDown() override { ProfileStore::Uninstall(); }
};

// Grades count from 1, so grade 3 takes the last entry of each list: 300 money and 1 health.
TEST_F(LevelState, StartSetsMoneyHealthAndInfoForTheGrade) {
    StartLevel(1, 3);
    EXPECT_EQ(gm->MONEY(), 300);
    EXPECT_EQ(money->text, "$ 300");
    EXPECT_EQ(health->text, "1");
    EXPECT_EQ(info->text, "LEVEL 1 - HARD");
}

// On a timed level the maximum is a kill target: level 13 at grade 2 asks for 165. Level 5 has
// none, so KillTarget gives 0.
TEST_F(LevelState, TimedLevelShowsItsKillTarget) {
    StartLevel(13, 2);
    EXPECT_EQ(gm->MaxWave(), 165);
    EXPECT_EQ(waveMax->text, "/ 165");
    EXPECT_EQ(GameManagerBehavior::KillTarget(4, 1), 120);
    EXPECT_EQ(GameManagerBehavior::KillTarget(20, 3), 150);
    EXPECT_EQ(GameManagerBehavior::KillTarget(5, 2), 0);
}

TEST_F(LevelState, MissingGradePlaysEasy) {
    StartLevel(1, 0);
    EXPECT_EQ(gm->MONEY(), 100);
    EXPECT_EQ(info->text, "LEVEL 1 - EASY");
}

// SetWave takes an index from 0 while the label counts from 1. With 3 waves, index 2 is the last
// and swaps both wave labels for the notice.
TEST_F(LevelState, WaveLabelTurnsIntoTheFinalWaveNotice) {
    StartLevel(2, 1);
    gm->SetMaxWave(3);
    gm->SetWave(0);
    EXPECT_EQ(waveLabel->text, "WAVE 1 ");
    EXPECT_TRUE(waveLabel->gameObject().activeSelf());
    EXPECT_FALSE(finalWave->gameObject().activeSelf());
    gm->SetWave(2);
    EXPECT_FALSE(waveLabel->gameObject().activeSelf());
    EXPECT_FALSE(waveMax->gameObject().activeSelf());
    EXPECT_TRUE(finalWave->gameObject().activeSelf());

    gm->SetMaxWave(1);
    gm->SetWave(0);
    EXPECT_TRUE(finalWave->gameObject().activeSelf()) << "a single wave is the final one from the start";
}

// Health goes from 1 to 0 and then to -1. The second call must neither record another defeat nor
// show a negative number.
TEST_F(LevelState, HealthAtZeroLosesOnceAndTheLabelNeverGoesNegative) {
    StartLevel(1, 3);  // health 1
    gm->SetHealth(gm->Health() - 1);
    gm->SetHealth(gm->Health() - 1);
    EXPECT_TRUE(gm->gameOver);
    EXPECT_EQ(health->text, "0");
    EXPECT_EQ(ProfileStore::ReadInt("DefeatTimes"), 1);
    EXPECT_TRUE(gameOverPanel->activeSelf());
}

TEST_F(LevelState, KillCountLabel) {
    StartLevel(4, 1);
    gm->SetKillInLevel(7);
    EXPECT_EQ(kills->text, "KILL 7 ");
}

}  // namespace
}  // namespace holdout
