/*
 * Builds the achievement table on the first call and gives every caller the same constant list.
 * Rows may share a counter key, as the three on CountAllEnemiesIsKilled do, so that one counter
 * serves several goals.
 */
#include "app/scenes/AchievementRows.h"

namespace holdout {

const std::vector<Achievement>& AchievementRows() {
    // Static, so the returned reference stays valid after the call; callers that need to change
    // rows must copy them.
    static const std::vector<Achievement> rows{
        {"First Blood", "kills", "CountAllEnemiesIsKilled", 100, 10},
        {"Monster Hunter", "kills", "CountAllEnemiesIsKilled", 300, 500},
        {"Horde Breaker", "kills", "CountAllEnemiesIsKilled", 1000, 5000},
        {"Stone Breaker", "golems", "KillGolem", 200, 10},
        {"Giant Slayer", "golems", "KillGolem", 600, 100},
        {"Spell Breaker", "mystics", "KillMystic", 200, 10},
        {"Witch Hunter", "mystics", "KillMystic", 600, 100},
        {"Hold the Line", "waves", "WavesPass", 200, 50},
        {"Endless Siege", "waves", "WavesPass", 800, 500},
        {"Pathfinder", "levels", "CountLevelPass", 300, 5},
        {"Conqueror", "levels", "CountLevelPass", 1500, 20},
        {"Star Collector", "stars", "StarCount", 500, 30},
        {"Iron Will", "wins on Hard", "WinHard", 800, 5},
        {"Never Give Up", "defeats", "DefeatTimes", 150, 5},
    };
    return rows;
}

}  // namespace holdout
