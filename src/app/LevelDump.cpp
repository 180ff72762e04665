/*
 * Describes a tower and the running level's results as JSON, with keys in the order they are set.
 * Each function returns nullopt when there is nothing to describe, which lets a caller leave the
 * entry out.
 */
#include "app/LevelDump.h"

#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "towers/ShootEnemies.h"
#include "towers/TargetPriority.h"
#include "towers/TowerData.h"

namespace holdout {

std::optional<nlohmann::ordered_json> DescribeTower(const GameObject& object) {
    const TowerData* data = object.GetComponent<TowerData>();
    // Tested before CurrentLevel() is asked for, so a tower without levels is passed over.
    if (!data || data->levels.empty()) return std::nullopt;
    nlohmann::ordered_json j;
    j["type"] = data->CurrentLevel().isMachineType;
    // Counted from 1 for the reader: index 0 is written as level 1. The priority below appears
    // only on objects that have ShootEnemies.
    j["level"] = data->currentLevelIndex + 1;
    if (const ShootEnemies* gun = object.GetComponent<ShootEnemies>()) j["priority"] = TargetPriorityName(gun->priority);
    j["damage"] = data->tally.damage;
    j["kills"] = data->tally.kills;
    j["spent"] = data->tally.spent;
    return j;
}

std::optional<nlohmann::ordered_json> DescribeLevelResults() {
    const GameManagerBehavior* level = GameManagerBehavior::Find();
    if (!level || level->scenesValue == 0) return std::nullopt;
    nlohmann::ordered_json types = nlohmann::ordered_json::array();
    for (const TypeResult& r : level->results.byType())
        types.push_back({{"type", r.type}, {"title", r.title}, {"damage", r.damage}, {"kills", r.kills}, {"spent", r.spent}});
    nlohmann::ordered_json leaks = nlohmann::ordered_json::array();
    // Waves are also stored from 0, so a leak in wave 0 is written as wave 1.
    for (const Leak& leak : level->results.leaks()) leaks.push_back({{"wave", leak.wave + 1}, {"enemy", leak.enemy}});
    nlohmann::ordered_json j;
    j["kills"] = level->KillInLevel();
    j["health"] = level->Health();
    j["byType"] = std::move(types);
    j["leaks"] = std::move(leaks);
    return j;
}

}  // namespace holdout
