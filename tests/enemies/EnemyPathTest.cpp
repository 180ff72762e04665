/*
 * Checks the path geometry behind enemy movement: which of eight directions a step faces, and how
 * much of the path is left from a position.
 */
#include <gtest/gtest.h>

#include "enemies/EnemyPath.h"

namespace holdout {
namespace {

TEST(EnemyPath, EightDirectionsClockwiseFromRight) {
    struct Case {
        float dx, dy;
        int index;
    };
    // The last two cases straddle the border between sectors at 22.5 degrees, whose tangent is
    // about 0.414: 0.4 up still counts as right, while 0.42 down is already down-right.
    const Case cases[] = {{1, 0, 0},   {1, -1, 1}, {0, -1, 2}, {-1, -1, 3}, {-1, 0, 4},
                          {-1, 1, 5},  {0, 1, 6},  {1, 1, 7},  {1, 0.4f, 0}, {1, -0.42f, 1}};
    for (const Case& c : cases) EXPECT_EQ(DirectionIndex({0, 0}, {c.dx, c.dy}), c.index) << c.dx << "," << c.dy;
}

TEST(EnemyPath, RemainingLengthCountsTheRestOfThePath) {
    std::vector<Waypoint> path{{{0, 0}, 0}, {{4, 0}, 0}, {{4, 3}, 0}, {{0, 3}, 0}};
    EXPECT_FLOAT_EQ(RemainingPathLength({1, 0}, 0, path, 1), 3 + 3 + 4);
    EXPECT_FLOAT_EQ(RemainingPathLength({4, 1}, 0, path, 2), 2 + 4);
    EXPECT_FLOAT_EQ(RemainingPathLength({1, 3}, 0, path, 3), 1);
    EXPECT_FLOAT_EQ(RemainingPathLength({4, 0}, 2, path, 2), std::sqrt(9.0f + 4.0f) + 4) << "depth counts";
}

}  // namespace
}  // namespace holdout
