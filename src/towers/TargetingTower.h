#pragma once
// What the single-target towers share: the enemies in their range trigger, the level state, and
// the firing rule. A shot is due once strictly more than the interval has passed since the last
// decision; each due decision restarts the wait, also while the level is over and no shot
// leaves, so the timer keeps running after game over.

#include "level/GameManagerBehavior.h"
#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "towers/EnemyRangeList.h"

namespace holdout {

class TowerData;

class TargetingTower : public Component {
public:
    void Awake() override;
    // A tower going back to the pool forgets its enemies; its next life starts with an empty range.
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    void OnEnemyDestroy(GameObject& enemy) { enemiesInRange.OnEnemyDestroy(enemy); }

    EnemyRangeList enemiesInRange;
    float lastShotTime = 0;  // game seconds of the last shot decision
    float getFireRate = 0;   // seconds between shots, fixed when the tower starts
    TowerData* towerData = nullptr;  // on the tower or a child; lives as long as the tower
    Ref<GameManagerBehavior> gameManager;

protected:
    // The start steps both kinds share: timer from now, the level state.
    void StartTargeting();
    // The firing rule; true when a shot should leave this frame.
    bool ShotDue();
    // An enemy has just left the range (it is still listed).
    virtual void OnEnemyLeaving(GameObject& /*enemy*/) {}
};

}  // namespace holdout
