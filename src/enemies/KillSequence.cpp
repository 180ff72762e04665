/*
 * Applies damage to an enemy and, once its health runs out, does the bookkeeping the dealer
 * selected. HitEnemy hands a killing blow to RunKillSequence, and both turn away an enemy that is
 * already out of play. Counters go to the stored profile, while money, score and the level's kills
 * go to the level.
 */
#include "enemies/KillSequence.h"

#include <algorithm>
#include <string_view>

#include "enemies/HealthBar.h"
#include "enemies/MoveEnemy.h"
#include "enemies/OnDesTroyOtoBoom.h"
#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "platform/store/ProfileStore.h"
#include "platform/templates/Pool.h"
#include "platform/templates/TemplateKind.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

void AddToCounter(std::string_view key) { ProfileStore::WriteInt(key, ProfileStore::ReadInt(key) + 1); }

void CountKind(const GameObject& enemy) {
    std::string_view kind = InstanceKind(enemy);
    if (kind == "Golem") AddToCounter("KillGolem");
    else if (kind == "Mystic") AddToCounter("KillMystic");
}

void Pay(const MoveEnemy* walker, GameManagerBehavior* level) {
    if (!walker || !level) return;
    level->SetMONEY(level->MONEY() + walker->value);
    level->SetScore(level->Score() + walker->scoreBonus);
}

}  // namespace

// A released pooled enemy is inactive but not destroyed: it is out of play all the same.
bool InPlay(const GameObject& enemy) { return !enemy.destroyPending() && enemy.activeInHierarchy(); }

void RunKillSequence(GameObject& enemy, KillSteps steps) {
    if (!InPlay(enemy)) return;
    // The walker and level are looked up before the release, since the payment after it needs
    // both.
    const MoveEnemy* walker = enemy.GetComponent<MoveEnemy>();
    GameManagerBehavior* level = GameManagerBehavior::Find();
    if (steps.Has(1)) CountKind(enemy);
    if (steps.Has(2) && walker)
        if (SoundManager* sounds = SoundManager::instance()) sounds->RandomEnemySound(walker->indexSound);
    // The mark has to be set while the enemy is still in play, ahead of the release.
    if (steps.Has(3) && InstanceKind(enemy) == "Splitter")
        if (auto* split = enemy.GetComponent<OnDesTroyOtoBoom>()) split->Killed = 1;
    // This step is what makes InPlay false, so a selection without it would let a second hit count
    // and pay again.
    if (steps.Has(4)) Pool::Current().Release(enemy);
    if (steps.Has(5)) Pay(walker, level);
    if (steps.Has(6)) AddToCounter("CountAllEnemiesIsKilled");
    if (steps.Has(7) && level) level->SetKillInLevel(level->KillInLevel() + 1);
}

bool HitEnemy(GameObject& enemy, float damage, std::optional<float> showHealthSeconds, KillSteps steps) {
    HealthBar* health = HealthBar::Of(enemy);
    if (!health || !InPlay(enemy)) return false;
    // Done before the damage, so a hit of zero or less shows the bar too.
    if (showHealthSeconds)
        if (auto* walker = enemy.GetComponent<MoveEnemy>()) walker->timeUnhideHealth = *showHealthSeconds;
    // Health may go below zero: 5 left and a hit of 8 gives -3, which counts as a kill.
    health->currentHealth -= std::max(damage, 0.0f);
    if (health->currentHealth > 0) return false;
    RunKillSequence(enemy, steps);
    return true;
}

}  // namespace holdout
