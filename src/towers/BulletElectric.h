#pragma once
// The instant electric beam: on its first frame it stretches from the tower to the snapshot
// point, hits the enemy if that still exists (its configured damage; no multiplier applies)
// and goes back to the pool.

#include "towers/Projectile.h"

namespace holdout {

class BulletElectric final : public Projectile {
public:
    void Start() override;
    void Update() override;

    float distance = 0;       // world units, tower to snapshot point
    float maxSide = 1;        // width of the beam's own sprite rectangle
    float originalScale = 1;  // horizontal scale the template gives the beam
};

}  // namespace holdout
