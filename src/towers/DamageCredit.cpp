/*
 * Keeps two tallies of hits and spending: one on the tower itself and one in the level results by
 * type. CreditedHit measures the health an enemy had, lets HitEnemy apply the damage and passes
 * the part really taken to Credit. The tallies are independent: with no tower or no level state,
 * that one is skipped and the other still counts.
 */
#include "towers/DamageCredit.h"

#include <algorithm>
#include <string_view>

#include "enemies/HealthBar.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "towers/TowerData.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

// A type with no TowerType gets the lightning title, so a new tower type must be known to
// TowerTypeOf or its hits carry that title.
std::string_view TitleOf(int type) {
    const TowerType* tower = TowerTypeOf(type);
    return tower ? tower->title : "LIGHTNING";
}

LevelResults* Results() {
    GameManagerBehavior* level = GameManagerBehavior::Find();
    return level ? &level->results : nullptr;
}

}  // namespace

DamageSource DamageSource::Of(TowerData& tower) {
    DamageSource source;
    source.tower.Reset(&tower);
    source.type = tower.CurrentLevel().isMachineType;
    return source;
}

bool CreditedHit(const DamageSource& source, GameObject& enemy, float damage, std::optional<float> showHealthSeconds,
                 KillSteps steps) {
    const HealthBar* health = HealthBar::Of(enemy);
    // Read before HitEnemy, since the hit changes the health. An enemy no longer in play counts as
    // having none.
    float before = health && InPlay(enemy) ? health->currentHealth : 0;
    bool killed = HitEnemy(enemy, damage, showHealthSeconds, steps);
    // Overkill is not credited: 50 damage on an enemy with 20 health left counts as 20. The inner
    // max keeps the upper bound from falling below 0, which std::clamp does not allow.
    float taken = std::clamp(damage, 0.0f, std::max(before, 0.0f));
    // A kill is credited even when no health was measured as taken.
    if (taken > 0 || killed) Credit(source, taken, killed);
    return killed;
}

void Credit(const DamageSource& source, float damage, bool killed) {
    if (TowerData* tower = source.tower.Get()) {
        tower->tally.damage += damage;
        if (killed) ++tower->tally.kills;
    }
    if (LevelResults* results = Results()) results->AddHit(source.type, TitleOf(source.type), damage, killed);
}

void CreditSpending(TowerData& tower, int money) {
    tower.tally.spent += money;
    int type = tower.CurrentLevel().isMachineType;
    if (LevelResults* results = Results()) results->AddSpent(type, TitleOf(type), money);
}

}  // namespace holdout
