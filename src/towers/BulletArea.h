#pragma once
// The straight bullet with an area hit (Mission tower). It flies to the snapshot point and, if
// the enemy it was fired at still exists, damages every enemy overlapping its own trigger; if
// that enemy died in flight, the bullet harms nobody. No impact effect, no time limit.

#include "towers/EnemyRangeList.h"
#include "towers/Projectile.h"
#include "towers/StraightFlight.h"

namespace holdout {

class BulletArea final : public Projectile {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    EnemyRangeList enemiesInRange;

private:
    StraightFlight flight_;
};

}  // namespace holdout
