#pragma once
// The speed an enemy walks at under a slow of `amount` world units per second: its unslowed
// speed less the amount. Only a result at or near zero is raised, to a twentieth of the unslowed
// speed: an enemy slowed to nothing would stand inside an Ice tower's range for good, or walk
// its path backwards.

namespace holdout {

class MoveEnemy;

inline constexpr float kSlowestShare = 0.05f;  // of speedDefault

float SlowedSpeed(const MoveEnemy& enemy, float amount);

}  // namespace holdout
