/*
 * Turns off collisions between the range layer and each of the 32 physics layers except the enemy
 * layer.
 */
#include "towers/TowerLayer.h"

#include "enemies/EnemyLayer.h"
#include "platform/physics/Physics2D.h"

namespace holdout {

void IsolateTowerRanges(Physics2D& physics) {
    for (int layer = 0; layer < 32; ++layer)
        if (layer != kEnemyLayer) physics.IgnoreLayerCollision(kTowerRangeLayer, layer);
}

}  // namespace holdout
