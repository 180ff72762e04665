#pragma once
// The Ice tower: at each tick every enemy in range walks at its unslowed speed less the level's
// SlowSpeed times the profile's Ice damage key, also after the level is over. An enemy that
// leaves gets the level's SlowSpeed back, without the key, up to its unslowed speed: with a
// raised key it leaves a little slower, and one that left before its first tick keeps its speed.

#include "towers/AuraTower.h"

namespace holdout {

class SlowEnemies final : public AuraTower {
public:
    SlowEnemies() : AuraTower(2) {}

    // The aura effect.
    ParticleSystem* slowParticle() const { return particle(); }

protected:
    void Tick() override;
    void OnEnemyLeft(GameObject& enemy) override;
};

}  // namespace holdout
