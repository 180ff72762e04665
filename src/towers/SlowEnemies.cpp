#include "towers/SlowEnemies.h"

#include <algorithm>

#include "enemies/MoveEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistration.h"
#include "towers/SlowedSpeed.h"
#include "towers/TowerData.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

// {"type": "SlowEnemies"}: the slow comes from the level records' SlowSpeed.
const ComponentRegistration<SlowEnemies> slowEnemiesRegistration("SlowEnemies");

}  // namespace

void SlowEnemies::Tick() {
    const float amount = towerData->CurrentLevel().SlowSpeed * DamageFactor(typeNumber());
    for (std::size_t i = 0; i < enemiesInRange.size(); ++i)
        if (GameObject* enemy = enemiesInRange.At(i))
            if (auto* walker = enemy->GetComponent<MoveEnemy>()) walker->speed = SlowedSpeed(*walker, amount);
}

// The level's SlowSpeed comes back on leaving, but never past the enemy's unslowed speed: an
// enemy that left before its first tick, or whose slow was cut short by the floor, would
// otherwise walk on faster than it ever could for the rest of its path.
void SlowEnemies::OnEnemyLeft(GameObject& enemy) {
    if (!towerData) return;
    if (auto* walker = enemy.GetComponent<MoveEnemy>())
        walker->speed = std::min(walker->speed + towerData->CurrentLevel().SlowSpeed, walker->speedDefault);
}

}  // namespace holdout
