/*
 * Passes the enemy layer as both sides of the ignored pair.
 */
#include "enemies/EnemyLayer.h"

#include "platform/physics/Physics2D.h"

namespace holdout {

void IgnoreEnemyPairs(Physics2D& physics) { physics.IgnoreLayerCollision(kEnemyLayer, kEnemyLayer); }

}  // namespace holdout
