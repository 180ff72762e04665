/*
 * Plays a level from its data file without any defence until it is lost, and checks that the enemy
 * kinds named in the level files can be created. Begin loads the file, starts the level state with
 * its values and configures a spawner from the same data; the engine is then stepped until the
 * level is over or a time limit is reached.
 */
#include <gtest/gtest.h>

#include "enemies/HealthBar.h"
#include "enemies/LevelFixture.h"
#include "enemies/SpawnerSetup.h"
#include "platform/core/Log.h"

namespace holdout::testing {
namespace {

struct LevelPlay : LevelFixture {
    static constexpr double kStep = 1.0 / 30;
    LevelData data;

    // Level `n` on `grade` with no towers, its spawner built from the level file.
    void Begin(int n, int grade) {
        LevelLoad load = LoadLevel(LevelFilePath(n));
        ASSERT_TRUE(load.error.empty()) << load.error;
        data = load.level;
        // Grades count from 1 and the array from 0, hence the subtraction. This call has to come
        // before the spawner is configured, because it creates the labels handed over next.
        StartLevel(n, grade, data.HeathLevel[grade - 1], data.MONEYLevel);
        SpawnerSetup::Labels ui{finalWave, waveLabel, waveMax, {}, {}, {}, {}};
        SpawnerSetup::Configure(scene->CreateObject("Spawner"), data, ui);
    }
    // Game seconds until the level is over, or `limit`.
    double PlayUntilOver(double limit) {
        while (!gm->gameOver && engine.clock().time() < limit) engine.Step(kStep);
        // A level that outlasts the limit returns as well, with a time at or just past it, so a
        // caller has to look at `gameOver` to tell the two apart.
        return engine.clock().time();
    }
};

TEST_F(LevelPlay, LevelOneOnEasyWithNoTowersIsLostWithinNineMinutes) {
    Begin(1, 1);
    double lost = PlayUntilOver(9 * 60);
    EXPECT_LT(lost, 9 * 60);
    EXPECT_TRUE(gm->gameOver);
    EXPECT_EQ(health->text, "0");
    EXPECT_TRUE(gameOverPanel->activeSelf());
    EXPECT_EQ(ProfileStore::ReadInt("DefeatTimes"), 1);
    Log::Info("level 1 Easy without towers lost after " + std::to_string(lost) + " s");
}

TEST_F(LevelPlay, EveryLevelNamesEnemyTemplatesThatExist) {
    for (int n = 1; n <= 20; ++n) {
        LevelLoad load = LoadLevel(LevelFilePath(n));
        ASSERT_TRUE(load.error.empty()) << load.error;
        for (const WaveData& wave : load.level.waves)
            for (const std::string& kind : wave.enemyTemplate) {
                GameObject* enemy = Pool::Current().Instantiate(kind, {});
                ASSERT_NE(enemy, nullptr) << "level " << n << ": " << kind;
                EXPECT_EQ(enemy->name(), kind + "(Clone)");
                EXPECT_TRUE(enemy->CompareTag(kEnemyTag));
                EXPECT_EQ(enemy->layer(), kEnemyLayer);
                EXPECT_NE(enemy->GetComponent<MoveEnemy>(), nullptr) << kind;
                EXPECT_NE(HealthBar::Of(*enemy), nullptr) << kind;
                Destroy(*enemy);
            }
        // Lets the destroyed instances go after each level, so that they do not pile up over all
        // twenty.
        Frame();
    }
}

}  // namespace
}  // namespace holdout::testing
