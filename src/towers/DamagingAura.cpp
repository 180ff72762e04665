/*
 * On each tick works out the current damage, then hits the enemies of the range list in order and
 * reports each result to AfterShot, where a derived tower can react. Hits go through CreditedHit,
 * so they count for this tower.
 */
#include "towers/DamagingAura.h"

#include "enemies/KillSequence.h"
#include "level/GameManagerBehavior.h"
#include "platform/templates/FieldReader.h"
#include "towers/DamageCredit.h"
#include "towers/TowerData.h"
#include "towers/TowerTypes.h"

namespace holdout {
namespace {

constexpr float kShowHealthSeconds = 1.11f;

}  // namespace

void ReadDamagingAura(DamagingAura& aura, FieldReader& fields) { fields.Read("damage", aura.damage); }

void DamagingAura::Start() {
    AuraTower::Start();
    gameManager = GameManagerBehavior::Find();
}

bool DamagingAura::Shoot(GameObject& enemy) {
    DamageSource source = towerData ? DamageSource::Of(*towerData) : DamageSource{};
    return CreditedHit(source, enemy, damageAttack, kShowHealthSeconds, KillSteps::Aura());
}

void DamagingAura::Tick() {
    const auto level = static_cast<std::size_t>(towerData->currentLevelIndex);
    // Base 10, level factor 1.5 and type factor 1.2 give 18. At a level index beyond the three
    // factors the previous value stays.
    if (level < levelFactors_.size()) damageAttack = damage * levelFactors_[level] * DamageFactor(typeNumber());
    if (gameManager && gameManager->gameOver) return;
    for (std::size_t i = 0; i < enemiesInRange.size(); ++i) {
        GameObject* enemy = enemiesInRange.At(i);
        // An entry may have no enemy behind it; it is skipped without an AfterShot call.
        if (!enemy) continue;
        bool killed = Shoot(*enemy);
        AfterShot(i, killed);
    }
}

}  // namespace holdout
