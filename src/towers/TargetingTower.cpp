#include "towers/TargetingTower.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "towers/TowerData.h"

namespace holdout {

void TargetingTower::Awake() { towerData = gameObject().GetComponentInChildren<TowerData>(true); }

// The range list is not emptied here: the trigger reports the enemies already standing in range
// in the frame the tower is built, before its first frame.
void TargetingTower::StartTargeting() {
    lastShotTime = Time::time();
    gameManager.Reset(GameManagerBehavior::Find());
}

void TargetingTower::OnDisable() { enemiesInRange.Clear(); }

bool TargetingTower::ShotDue() {
    float now = Time::time();
    if (now - lastShotTime <= getFireRate) return false;
    lastShotTime = now;
    const GameManagerBehavior* level = gameManager.Get();
    return !(level && level->gameOver);
}

void TargetingTower::OnTriggerEnter2D(Collider2D& other) { enemiesInRange.Enter(other.gameObject()); }

void TargetingTower::OnTriggerExit2D(Collider2D& other) {
    GameObject& leaving = other.gameObject();
    if (!leaving.CompareTag("Enemy")) return;
    OnEnemyLeaving(leaving);
    enemiesInRange.Exit(leaving);
}

}  // namespace holdout
