/*
 * Turns an enemy template's name into the title shown to players, by searching a small fixed
 * table.
 */
#include "level/EnemyTitles.h"

#include <array>
#include <utility>

namespace holdout {

std::string EnemyTitle(std::string_view enemyTemplate) {
    constexpr std::array<std::pair<std::string_view, std::string_view>, 10> kTitles{{
        {"1Enemy", "ZOMBIE"}, {"2Enemy", "RUNNER"}, {"3Enemy", "BRUTE"}, {"4Enemy", "CRAWLER"},
        {"5Enemy", "BAT"}, {"6Enemy", "SKELETON"}, {"7Enemy", "MYSTIC"}, {"8Enemy", "GOLEM"},
        {"9Enemy", "SPLITTER"}, {"9MiniEnemy", "SPLITLING"},
    }};
    // The whole name must match, so "9MiniEnemy" gives "SPLITLING" and is not mistaken for
    // "9Enemy".
    for (const auto& [name, title] : kTitles)
        if (name == enemyTemplate) return std::string(title);
    return std::string(enemyTemplate);
}

}  // namespace holdout
