/*
 * Plays small levels frame by frame and checks when the spawner releases enemies, what its labels
 * show and how a level is won or lost. Begin starts the level, adds the labels, button and victory
 * panel, then passes them with the wave data to SpawnerSetup, so a test must call it before using
 * spawner. Tests then move game time on, kill enemies and read the scene, the GameManager and the
 * profile. Times count from the level's start: the count-in fills the first 7 seconds, and a later
 * wave waits 5 after the one before. TimedLevel adds a clock and a kill target.
 */
#include <gtest/gtest.h>

#include "enemies/KillSequence.h"
#include "enemies/LevelFixture.h"
#include "enemies/SpawnEnemy.h"
#include "enemies/SpawnEnemyInTime.h"
#include "enemies/SpawnerSetup.h"
#include "platform/ui/Button.h"

namespace holdout::testing {
namespace {

struct Spawners : LevelFixture {
    Label *countdown = nullptr, *clock = nullptr;
    Button* nextWave = nullptr;
    GameObject* victory = nullptr;
    WaveSpawner* spawner = nullptr;

    // The lists run in parallel, one entry per slot, and all slots use path 1. The paths list is
    // sized first, because kinds has no dependable size once it has been moved from.
    static WaveData Wave(std::vector<std::string> kinds, std::vector<float> intervals, std::vector<int> counts) {
        std::vector<int> paths(kinds.size(), 1);
        return {std::move(kinds), std::move(intervals), std::move(counts), paths};
    }

    // A level with `waves` on a path of `length` units, started on `grade`.
    void Begin(std::vector<WaveData> waves, int grade = 1, std::optional<float> timeUp = std::nullopt, int level = 2,
               float length = 30) {
        StartLevel(level, grade);
        LevelData data;
        data.paths.push_back(Path({{0, 0}, {length, 0}}));
        data.waves = std::move(waves);
        data.timeUp = timeUp;
        countdown = AddLabel("timeBetween2Turn");
        // Starts hidden, so a test that finds it active knows the level turned it on; the same
        // goes for the clock and the victory panel.
        countdown->gameObject().SetActive(false);
        clock = AddLabel("timeCount");
        clock->gameObject().SetActive(false);
        nextWave = &scene->CreateObject("btn_NextWave").AddComponent<Button>();
        victory = &scene->CreateObject("panel_Victory");
        victory->SetActive(false);
        SpawnerSetup::Labels ui{finalWave, waveLabel, waveMax, countdown, clock, nextWave, victory};
        spawner = &SpawnerSetup::Configure(scene->CreateObject("Spawner"), data, ui);
    }
    std::size_t Enemies() const { return GameObject::FindGameObjectsWithTag(kEnemyTag).size(); }
    // Hits only the enemies in the scene at the time of the call. Those that a death brings in
    // need another call, and frames must run before the wave takes note of the deaths.
    void KillAll() {
        for (GameObject* e : GameObject::FindGameObjectsWithTag(kEnemyTag)) HitEnemy(*e, 1e6f, 0.8f, KillSteps::Bullet());
    }
    // Runs until `seconds` of game time have passed since the level began.
    void RunUntil(double seconds) {
        while (engine.clock().time() < seconds - 1e-6) Frame();
    }
};

TEST_F(Spawners, CountInSecondBySecondThenReleaseAtSeven) {
    Begin({Wave({"1Enemy"}, {2}, {3})});
    EXPECT_EQ(finalWave->text, "ENEMIES COMING...6");
    // The notice drops by one each second: n = 5 is read at 1.02 s and n = 0 at 6.02 s. The extra
    // 0.02 puts the check just past the change.
    for (int n = 5; n >= 0; --n) {
        RunUntil(6 - n + 0.02);
        EXPECT_EQ(finalWave->text, "ENEMIES COMING..." + std::to_string(n));
        EXPECT_EQ(Enemies(), 0u);
    }
    EXPECT_FALSE(waveLabel->gameObject().activeSelf());
    RunUntil(7.05);
    EXPECT_EQ(Enemies(), 1u);  // the whole clock so far exceeds the slot interval
    EXPECT_FALSE(finalWave->gameObject().activeSelf());
    EXPECT_TRUE(waveLabel->gameObject().activeSelf());
    EXPECT_EQ(ProfileStore::ReadInt("WavesPass"), 1);
    RunUntil(9);
    EXPECT_EQ(Enemies(), 1u);  // 2 s interval, strictly exceeded
    RunUntil(9.1);
    EXPECT_EQ(Enemies(), 2u);
}

struct GradeCase {
    int grade;
    float interval;  // the slot's 2 seconds on this grade
};
struct SpawnerGrades : Spawners, ::testing::WithParamInterface<GradeCase> {};

TEST_P(SpawnerGrades, HarderGradesReleaseFaster) {
    // Five enemies keep the slot busy, so the wait measured below lies between two releases of the
    // same slot.
    Begin({Wave({"1Enemy"}, {2}, {5})}, GetParam().grade);
    RunUntil(7.1);
    EXPECT_FLOAT_EQ(spawner->spawnInterval[0], GetParam().interval);
    // The first enemy is already out by now, so one more interval must bring the second, while a
    // third would need nearly two.
    double first = engine.clock().time();
    RunUntil(first + GetParam().interval + 0.05);
    EXPECT_EQ(Enemies(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Grades, SpawnerGrades,
                         ::testing::Values(GradeCase{1, 2.0f}, GradeCase{2, 1.76f}, GradeCase{3, 1.5f},
                                           GradeCase{0, 2.0f}));  // no grade plays Easy

TEST_F(Spawners, AnEmptySlotNeverReleasesNorHoldsUpTheWave) {
    // The second slot has a count of 0. Two enemies at 0.5 s apart are out by second 8, and the
    // wave must then count as fully released although that slot never gave one.
    Begin({Wave({"2Enemy", "8Enemy"}, {0.5f, 0.5f}, {2, 0}), Wave({"1Enemy"}, {1}, {1})});
    RunUntil(8);
    EXPECT_EQ(gm->MaxWave(), 2);
    EXPECT_EQ(Enemies(), 2u);
    EXPECT_TRUE(spawner->CheckDoneSpawnWave(0));
    KillAll();
    Frames(2);
    EXPECT_EQ(gm->Wave(), 1);
    EXPECT_EQ(CountNamed("8Enemy(Clone)"), 0u);
    EXPECT_TRUE(countdown->gameObject().activeSelf());
    EXPECT_EQ(countdown->text, "5");
}

TEST_F(Spawners, AWaveEndsOnlyWhenItsLastEnemyIsGoneThenCountsDownToTheNext) {
    // Wave() counts finished waves from 0, so it stays 0 while the first enemy lives and reaches
    // 2, the number of waves, at victory.
    Begin({Wave({"1Enemy"}, {1}, {1}), Wave({"1Enemy"}, {1}, {1})});
    RunUntil(7.05);
    ASSERT_EQ(Enemies(), 1u);
    RunUntil(8.5);
    EXPECT_EQ(gm->Wave(), 0);  // released but still walking
    KillAll();
    Frames(2);
    double ended = engine.clock().time();
    EXPECT_EQ(gm->Wave(), 1);
    for (int n = 4; n >= 0; --n) {
        // Measured from the end of the first wave: n = 4 is read 1.02 s after it and n = 0 at 5.02
        // s, when the next wave's enemy is already out.
        RunUntil(ended + 5 - n + 0.02);
        EXPECT_EQ(countdown->text, std::to_string(n));
        EXPECT_EQ(Enemies(), n == 0 ? 1u : 0u);
    }
    EXPECT_FALSE(countdown->gameObject().activeSelf());
    EXPECT_EQ(ProfileStore::ReadInt("WavesPass"), 2);
    KillAll();
    Frames(3);
    EXPECT_EQ(gm->Wave(), 2);
    EXPECT_TRUE(gm->gameOver);
    EXPECT_TRUE(victory->activeSelf());
}

TEST_F(Spawners, TheSplittersChildrenKeepTheWaveOpen) {
    // Killing the one 9Enemy leaves two small ones. The first KillAll cannot reach them, so the
    // wave advances only after the second.
    Begin({Wave({"9Enemy"}, {1}, {1}), Wave({"1Enemy"}, {1}, {1})});
    RunUntil(8);
    KillAll();
    Frames(3);
    EXPECT_EQ(CountNamed("9MiniEnemy(Clone)"), 2u);
    EXPECT_EQ(gm->Wave(), 0);
    KillAll();
    Frames(3);
    EXPECT_EQ(gm->Wave(), 1);
}

// WavesPass goes up once for the press and again when the count-in runs out at 7 s, although there
// is a single wave.
TEST_F(Spawners, TheNextWaveButtonDuringTheCountInReleasesAtOnce) {
    Begin({Wave({"1Enemy"}, {1}, {3})});
    RunUntil(2);
    nextWave->Press();
    EXPECT_FALSE(nextWave->gameObject().activeSelf());
    EXPECT_EQ(ProfileStore::ReadInt("WavesPass"), 1);
    Frames(2);
    EXPECT_EQ(Enemies(), 1u);
    RunUntil(7.05);
    EXPECT_EQ(finalWave->text, "FINAL WAVE!");
    EXPECT_EQ(ProfileStore::ReadInt("WavesPass"), 2);  // the count-in still counts at its end
}

TEST_F(Spawners, ALostLevelIsNeverWonAfterwards) {
    // With one wave of one enemy, an empty field would normally mean victory. Here the enemy's
    // arrival takes the last health point first, and the defeat must stand.
    Begin({Wave({"2Enemy"}, {1}, {1})});
    gm->SetHealth(1);
    RunUntil(22);  // the only enemy reaches the goal: health 0, and no enemy is left
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_FALSE(victory->activeSelf());
}

// Fractions are cut off, not rounded: 125.7 s is 2 minutes and 5.7 seconds, shown as 02:05, and
// 59.99 stays 00:59. Times below zero read 00:00.
TEST(SpawnEnemyInTimeClock, ReadsMinutesAndSeconds) {
    struct Case { float seconds; const char* text; };
    for (Case c : {Case{125.7f, "02:05"}, Case{0.4f, "00:00"}, Case{-0.3f, "00:00"}, Case{59.99f, "00:59"},
                   Case{600, "10:00"}, Case{5999, "99:59"}})
        EXPECT_EQ(SpawnEnemyInTime::ClockText(c.seconds), c.text) << c.seconds;
}

struct TimedLevel : Spawners {
    // Ten seconds on the clock, a kill target of 3, three enemies a wave.
    void SetUp() override {
        Spawners::SetUp();
        Begin({Wave({"1Enemy"}, {0.2f}, {3}), Wave({"1Enemy"}, {0.2f}, {3})}, 1, 10.0f);
        // Set after Begin, which starts level 2 with two waves; on a timed level this maximum is
        // the number of kills to reach.
        gm->SetMaxWave(3);
    }
    // Kills at most n enemies and leaves the rest walking, then runs one frame so that the deaths
    // are counted.
    void Kill(int n) {
        for (GameObject* e : GameObject::FindGameObjectsWithTag(kEnemyTag))
            if (n-- > 0) HitEnemy(*e, 1e6f, 0.8f, KillSteps::Bullet());
        Frame();
    }
};

// The clock runs from the level's start, so 3 of its 10 seconds are left when releasing begins at
// 7 s. The 8 added make 11, which puts the end at second 18.
TEST_F(TimedLevel, TheClockShowsOnceReleasingBeginsAndGainsEightSeconds) {
    EXPECT_EQ(gm->KillInLevel(), 0);
    EXPECT_FALSE(clock->gameObject().activeSelf());
    RunUntil(7.1);
    EXPECT_TRUE(clock->gameObject().activeSelf());
    EXPECT_EQ(clock->text, "00:10");  // 10 - 7 + 8 seconds left, less this frame
    RunUntil(12);
    EXPECT_EQ(gm->Wave(), 1);  // the next wave does not wait for the first one's enemies
    EXPECT_EQ(Enemies(), 3u);
}

TEST_F(TimedLevel, TheTargetMetEarlyWinsOnlyWhenTheClockEnds) {
    // Three enemies 0.2 s apart are all out by 7.8 s, so the whole target can be met more than ten
    // seconds before the end.
    RunUntil(7.8);
    Kill(3);
    EXPECT_EQ(gm->KillInLevel(), 3);
    RunUntil(17.9);
    EXPECT_FALSE(gm->gameOver);
    RunUntil(18.2);
    EXPECT_EQ(clock->text, "00:00");
    EXPECT_TRUE(gm->gameOver);
    EXPECT_TRUE(victory->activeSelf());
    EXPECT_FALSE(gameOverPanel->activeSelf());
}

TEST_F(TimedLevel, TheClockEndingShortOfTheTargetLosesTheLevel) {
    RunUntil(7.8);
    // One kill short of the target of 3: when the clock ends at 18 s, health drops to 0 and the
    // defeat is recorded once.
    Kill(2);
    RunUntil(18.2);
    EXPECT_EQ(gm->Health(), 0);
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_FALSE(victory->activeSelf());
    EXPECT_EQ(ProfileStore::ReadInt("DefeatTimes"), 1);
}

}  // namespace
}  // namespace holdout::testing
