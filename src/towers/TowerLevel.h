#pragma once
// One of a tower's three level records: what reaching the level costs, what selling at it
// refunds, how the level looks and how it fights.

#include <string>

#include "platform/core/ObjectRef.h"

namespace holdout {

struct TowerLevel {
    int cost = 0;               // price of reaching this level; for the first, of building
    int sell = 0;               // refund when the tower is sold at this level
    std::string visualizationChild;  // the tower's child shown at this level ("" for none)
    ObjectRef visualization;    // that child, found when the tower wakes
    std::string bullet;         // projectile template; empty for the aura towers
    float fireRate = 1;         // seconds between two shots or ticks
    float SlowSpeed = 0;        // slowing strength, world units per second
    int levelCurrent = 0;       // 0, 1 or 2
    int isMachineType = 1;      // tower type number, 1 to 10
};

}  // namespace holdout
