#pragma once
// Path geometry an enemy walks by: which of its eight direction sprites faces along a segment,
// and how far it still has to go.

#include <vector>

#include "level/LevelData.h"

namespace holdout {

// 0 along +x, growing clockwise in 45-degree sectors centred on each direction
// (straight down 2, left 4, up 6).
int DirectionIndex(Vec2 from, Vec2 to);

// Distance (depth included) from `position` to waypoint `next`, plus every segment after it.
float RemainingPathLength(Vec2 position, float z, const std::vector<Waypoint>& path, int next);

}  // namespace holdout
