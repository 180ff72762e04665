#pragma once
// The electric tower variant: every frame it picks, among the enemies in range, the one with the
// shortest way left to the goal, and at its interval (the level's own, no multiplier) fires an
// instant beam at it and plays its own sound. It keeps no target and does not aim.

#include "towers/TargetingTower.h"

namespace holdout {

class ElecGunShot final : public TargetingTower {
public:
    void Start() override;
    void Update() override;

    void Shoot(GameObject& enemy);

private:
    GameObject* ClosestToGoal() const;
};

}  // namespace holdout
