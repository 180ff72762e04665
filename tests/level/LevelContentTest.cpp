// The shipped level files: every one loads, and the content keeps its promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "level/LevelData.h"

namespace holdout {
namespace {

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float t = std::clamp((p - a).Dot(ab) / std::max(ab.SqrLength(), 1e-6f), 0.0f, 1.0f);
    return Vec2::Distance(p, a + ab * t);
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

}  // namespace
}  // namespace holdout
