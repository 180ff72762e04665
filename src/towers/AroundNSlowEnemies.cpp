/*
 * Adds a slow to the damaging aura: AfterShot follows a hit, lowers the enemy's speed and starts
 * the routine that restores it. The two flags belong to the tower, not to one enemy, so a kill or
 * an exit changes how everyone in range is treated until OnEnemyEntered clears both.
 */
#include "towers/AroundNSlowEnemies.h"

#include <algorithm>

#include "enemies/MoveEnemy.h"
#include "platform/core/GameObject.h"
#include "platform/templates/ComponentRegistration.h"
#include "towers/SlowedSpeed.h"
#include "towers/TowerData.h"

namespace holdout {
namespace {

// {"type": "AroundNSlowEnemies", "damage": 4}: the slow comes from the level records' SlowSpeed.
const ComponentRegistration<AroundNSlowEnemies> aroundNSlowEnemiesRegistration("AroundNSlowEnemies", ReadDamagingAura);

}  // namespace

void AroundNSlowEnemies::OnEnemyEntered(GameObject& /*enemy*/) {
    checkEnemyDie = 0;
    checkEnemyRemove = 0;
}

void AroundNSlowEnemies::OnEnemyLeft(GameObject& /*enemy*/) { checkEnemyRemove = 1; }

void AroundNSlowEnemies::AfterShot(std::size_t index, bool killed) {
    if (killed) checkEnemyDie = 1;
    GameObject* enemy = enemiesInRange.At(index);
    auto* walker = enemy ? enemy->GetComponent<MoveEnemy>() : nullptr;
    if (!walker) return;  // killed by this hit: nothing left to slow
    // The smaller speed wins, so an enemy that is already slower is not sped up: a slowed speed of
    // 1.5 against a current 1.0 leaves 1.0.
    if (checkEnemyDie != 1)
        walker->speed = std::min(SlowedSpeed(*walker, towerData->CurrentLevel().SlowSpeed), walker->speed);
    if (checkEnemyRemove != 1) StartRoutine(SlowSecEnemies(ObjectRef(*enemy)));
}

Routine AroundNSlowEnemies::SlowSecEnemies(ObjectRef enemy) {
    co_await WaitForSeconds{kPulseSeconds};
    if (!StillExists(enemy) || enemiesInRange.empty()) co_return;
    if (auto* walker = enemy->GetComponent<MoveEnemy>()) walker->speed = walker->speedDefault;
}

}  // namespace holdout
