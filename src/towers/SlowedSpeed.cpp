/*
 * Works from speedDefault, not the current speed, so repeated slows do not add up.
 */
#include "towers/SlowedSpeed.h"

#include <algorithm>

#include "enemies/MoveEnemy.h"

namespace holdout {

float SlowedSpeed(const MoveEnemy& enemy, float amount) {
    return std::max(enemy.speedDefault - amount, enemy.speedDefault * kSlowestShare);
}

}  // namespace holdout
