#pragma once
// A level in play as a save keeps it: enough to build the same moment again in a fresh level
// scene and play on. Times are kept as seconds from the moment of the save, never as clock
// readings, since the clock of a later start begins again at zero.

#include <string>
#include <vector>

#include "enemies/SpawnerProgress.h"
#include "towers/TargetPriority.h"

namespace holdout {

struct SavedTower {
    int slot = 0;
    std::string kind;  // the tower's template
    int level = 0;     // index of its level record
    TargetPriority priority = TargetPriority::Nearest;
};

struct SavedEnemy {
    std::string kind;   // the enemy's template
    int path = 0;       // the level's path 1 to 5, or 0 for the template's own
    int waypoint = 0;   // the waypoint last left
    float x = 0, y = 0, z = 0;
    float health = 0, maxHealth = 0;
    float speed = 0, speedDefault = 0;  // a slowed enemy walks below its unslowed speed
    int beginMove = 0;
    float healthShownFor = 0;  // seconds its health bar stays up
};

struct SavedShot {
    std::string kind;  // the projectile's template
    float x = 0, y = 0;
    float targetX = 0, targetY = 0;
    int target = -1;  // index into the enemies, or -1 when its enemy is gone
    int damage = 0;
};

struct LevelSnapshot {
    static constexpr int kFormat = 1;

    int level = 0;  // 1 to 20
    int grade = 1;
    std::string loadout;  // "NumberGun" as the level was entered with it
    int money = 0, health = 0, score = 0, kills = 0;
    int wave = 0, maxWave = 0;
    int waves = 0;  // the level's number of waves
    bool lightningUsed = false;
    SpawnerProgress spawner;
    std::vector<SavedTower> towers;
    std::vector<SavedEnemy> enemies;
    std::vector<SavedShot> shots;
};

}  // namespace holdout
