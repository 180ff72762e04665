#pragma once
// One blast over every enemy in a projectile's own trigger, in order of entry.

#include "enemies/KillSequence.h"
#include "towers/DamageCredit.h"

namespace holdout {

class EnemyRangeList;

// Hits each listed enemy with `damage` (health bar shown 0.8 s) and runs `steps` on the ones it
// kills, crediting `source`. The list is copied first: a kill must not reshape the list being
// walked. Returns the number of kills.
int HitAll(const EnemyRangeList& enemies, int damage, KillSteps steps, const DamageSource& source);

}  // namespace holdout
