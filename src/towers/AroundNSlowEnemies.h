#pragma once
// The Toxic tower: damage to every enemy in range at each tick, and with each hit a slow pulse:
// the enemy walks at most its unslowed speed less the level's SlowSpeed, and 0.3 s later at its
// unslowed speed again. After a kill the tower slows nobody, and after an enemy left it starts
// no more pulses (so whoever it slows then stays slow), until the next enemy enters.

#include "platform/core/ObjectRef.h"
#include "towers/DamagingAura.h"

namespace holdout {

class AroundNSlowEnemies final : public DamagingAura {
public:
    static constexpr float kPulseSeconds = 0.3f;  // game time

    // The damage factor at level index 0, 1 and 2.
    static constexpr std::array<float, 3> kLevelFactors{1.0f, 1.35f, 1.7f};

    AroundNSlowEnemies() : DamagingAura(6, kLevelFactors) {}

    // Back to the unslowed speed after the pulse, if the enemy and somebody in range are left.
    Routine SlowSecEnemies(ObjectRef enemy);

    int checkEnemyDie = 0;     // 1 after this tower killed an enemy
    int checkEnemyRemove = 0;  // 1 after an enemy left the range

protected:
    void AfterShot(std::size_t index, bool killed) override;
    void OnEnemyEntered(GameObject& enemy) override;
    void OnEnemyLeft(GameObject& enemy) override;
};

}  // namespace holdout
