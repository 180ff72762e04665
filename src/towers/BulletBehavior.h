#pragma once
// The straight bullet (Machine, Laser, Reaper and Tobber towers). It flies to the snapshot point,
// not after the enemy; on arrival it hits the enemy if that still exists and shows its impact
// effect either way. A bullet that has not arrived 0.1 s of game time after its first frame
// vanishes without a hit: its speed must carry it across its tower's range within that time.

#include <string>

#include "platform/core/Routine.h"
#include "towers/Projectile.h"
#include "towers/StraightFlight.h"

namespace holdout {

class SpriteRenderer;

class BulletBehavior final : public Projectile {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void TurnOffBullet();

    std::string Effect_BulletDestroy;  // impact-effect template
    int hit = 0;                       // strikes this life (0 or 1)

    static constexpr float kLifetime = 0.1f;  // game seconds from the first frame
    static constexpr int kSortingFlying = 9;
    static constexpr int kSortingLanded = -20;

private:
    void Arrive();
    Routine TurnOffLater();

    StraightFlight flight_;
    SpriteRenderer* sprite_ = nullptr;
};

}  // namespace holdout
