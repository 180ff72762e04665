#pragma once
// Who a hit counts for: the tower that fired it, on its own panel and in the level's results by
// type (the type stays known after the tower is sold, while its shot is still in flight), or the
// lightning strike, which has its own row in the results.
//
//   projectile->Aim(enemy, from, at, DamageSource::Of(*towerData));
//   CreditedHit(shooter, enemy, damage, 0.8f, KillSteps::Bullet());

#include <optional>

#include "enemies/KillSequence.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class GameObject;
class TowerData;

struct DamageSource {
    Ref<TowerData> tower;
    int type = 0;  // the tower's type number; 0 for the lightning strike or a shot of no tower

    static DamageSource Of(TowerData& tower);
    static DamageSource Strike() { return {}; }
};

// HitEnemy, with the health the hit took and the kill, if any, credited to `source`.
bool CreditedHit(const DamageSource& source, GameObject& enemy, float damage, std::optional<float> showHealthSeconds,
                 KillSteps steps);
// Credits `damage` (already limited to the health the enemy had) and a kill to `source`.
void Credit(const DamageSource& source, float damage, bool killed);
// Money paid to build or upgrade `tower`.
void CreditSpending(TowerData& tower, int money);

}  // namespace holdout
