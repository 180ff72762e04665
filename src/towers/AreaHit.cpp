/*
 * Collects the non-null entries first, then strikes them in that order, checking each one again
 * just before its hit because the steps of an earlier kill may have removed it.
 */
#include "towers/AreaHit.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "towers/EnemyRangeList.h"

namespace holdout {

int HitAll(const EnemyRangeList& enemies, int damage, KillSteps steps, const DamageSource& source) {
    std::vector<ObjectRef> struck;
    for (std::size_t i = 0; i < enemies.size(); ++i)
        if (GameObject* enemy = enemies.At(i)) struck.emplace_back(enemy);
    int kills = 0;
    for (const ObjectRef& enemy : struck)
        if (StillExists(enemy) && CreditedHit(source, *enemy.Get(), static_cast<float>(damage), 0.8f, steps)) ++kills;
    return kills;
}

}  // namespace holdout
