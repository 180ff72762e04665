// The shipped level files: every one loads, and the content keeps its promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "level/LevelData.h"

namespace holdout {
namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp((p - a).Dot(ab) / std::max(ab.SqrLength(), 1e-6f), 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
}

float DistanceToPath(Vec2 p, const std::vector<Waypoint>& path) {
    float best = 1e9f;
    for (std::size_t i = 0; i + 1 < path.size(); ++i) best = std::min(best, DistanceToSegment(p, path[i].position, path[i + 1].position));
    return best;
}

// The shortest tower range plus an enemy's own size: a slot farther from every road than this
// is one no tower can fight from.
constexpr float kShortestReach = 2.0f;
constexpr float kSlotSize = 1.25f;

// Seconds from the first release until the last enemy of the last wave is out: each wave's
// slots release one after another at their interval, and the next wave follows a pause later.
float ReleaseSeconds(const LevelData& level) {
    float total = 0;
    for (const WaveData& w : level.waves) {
        float longest = 0;
        for (std::size_t s = 0; s < w.maxEnemies.size(); ++s)
            longest = std::max(longest, static_cast<float>(std::max(w.maxEnemies[s] - 1, 0)) * w.spawnInterval[s]);
        total += longest;
    }
    return total + static_cast<float>(level.timeBetweenWaves) * static_cast<float>(level.waves.size() - 1);
}

int TotalEnemies(const LevelData& level) {
    int total = 0;
    for (const WaveData& w : level.waves)
        for (int n : w.maxEnemies) total += n;
    return total;
}

TEST(LevelContent, AllTwentyLevelsLoadAndAreSound) {
    const int hardKillTarget[21] = {0, 0, 0, 0, 140, 0, 0, 0, 0, 135, 0, 0, 0, 175, 0, 0, 0, 0, 0, 0, 150};
    for (int n = 1; n <= 20; ++n) {
        LevelLoad load = LoadLevel(LevelFilePath(n));
        ASSERT_EQ(load.error, "") << "level " << n;
        const LevelData& level = load.level;
        EXPECT_EQ(level.scenesValue, n);
        bool timed = hardKillTarget[n] > 0;
        EXPECT_EQ(level.timed(), timed) << "level " << n;
        if (timed) {
            EXPECT_TRUE(level.KilledText) << "timed level " << n << " shows its kill count";
            EXPECT_GT(TotalEnemies(level), hardKillTarget[n]) << "level " << n << " must be winnable on Hard";
        }
        for (Vec2 slot : level.slots)
            for (const auto& path : level.paths)
                for (std::size_t i = 0; i + 1 < path.size(); ++i)
                    EXPECT_GT(DistanceToSegment(slot, path[i].position, path[i + 1].position), 0.6f)
                        << "level " << n << ": slot (" << slot.x << ", " << slot.y << ") sits on the road";
    }
}

TEST(LevelContent, EveryLevelIsAMapOfItsOwn) {
    std::set<std::string> titles, themes;
    int manyRoads = 0;
    for (int n = 1; n <= 20; ++n) {
        const LevelData level = LoadLevel(LevelFilePath(n)).level;
        SCOPED_TRACE("level " + std::to_string(n));
        EXPECT_TRUE(titles.insert(level.title).second) << "the title " << level.title << " is taken";
        themes.insert(level.theme);
        if (level.paths.size() >= 2) ++manyRoads;
        bool reachesTwo = false;
        for (std::size_t i = 0; i < level.slots.size(); ++i) {
            Vec2 slot = level.slots[i];
            int reached = 0;
            for (const auto& path : level.paths) reached += DistanceToPath(slot, path) < kShortestReach ? 1 : 0;
            EXPECT_GE(reached, 1) << "slot " << i + 1 << " reaches no road";
            reachesTwo = reachesTwo || reached >= 2;
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_GE(Vec2::Distance(slot, level.slots[j]), kSlotSize) << "slots " << j + 1 << " and " << i + 1 << " overlap";
            }
        }
        if (level.paths.size() >= 2) {
            EXPECT_TRUE(reachesTwo) << "no slot reaches two of its roads";
        }
    }
    EXPECT_GE(manyRoads, 6) << "levels with two roads or more";
    EXPECT_GE(themes.size(), 4u);
}

// A timed level keeps sending enemies until shortly before its clock runs out: a clock that
// outlasts its waves by much is a wait for nothing.
TEST(LevelContent, TimedLevelsSendEnemiesUntilTheirClockIsNearlyOut) {
    for (int n : {4, 9, 13, 20}) {
        const LevelData level = LoadLevel(LevelFilePath(n)).level;
        ASSERT_TRUE(level.timed()) << "level " << n;
        float clock = *level.timeUp + 1;
        float release = ReleaseSeconds(level);
        EXPECT_LT(release, clock - 5) << "level " << n << ": the last enemies need time to be killed";
        EXPECT_GT(release, clock - 45) << "level " << n << ": the clock runs on long after the last release";
    }
}

}  // namespace
}  // namespace holdout
