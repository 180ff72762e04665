/*
 * Builds the layer masks by clearing two bits from a full set, and stops the catcher colliding
 * with all 32 layers, its own included.
 */
#include "towers/TapLayers.h"

#include "enemies/EnemyLayer.h"
#include "platform/physics/Physics2D.h"
#include "towers/TowerLayer.h"

namespace holdout {

std::uint32_t PointerLayers() { return ~(1u << kTowerRangeLayer | 1u << kEnemyLayer); }

std::uint32_t DragRayLayers() { return ~(1u << kTowerRangeLayer | 1u << kTapCatcherLayer); }

void IsolateTapCatcher(Physics2D& physics) {
    for (int layer = 0; layer < 32; ++layer) physics.IgnoreLayerCollision(kTapCatcherLayer, layer);
}

}  // namespace holdout
