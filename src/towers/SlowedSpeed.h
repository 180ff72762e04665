#pragma once
// The speed an enemy walks at under a slow of `amount` world units per second. A slow never
// takes an enemy below a quarter of its own unslowed speed: a slower enemy would stand still
// inside an Ice tower's range for good, or walk its path backwards.

namespace holdout {

class MoveEnemy;

inline constexpr float kSlowestShare = 0.25f;  // of speedDefault

float SlowedSpeed(const MoveEnemy& enemy, float amount);

}  // namespace holdout
