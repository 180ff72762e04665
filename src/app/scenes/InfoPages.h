#pragma once
// What the information panel says about each tower and enemy kind: its art, its name and a line
// or two, one page each.

#include <array>

namespace holdout {

struct InfoPage {
    const char* sprite;  // under assets/sprites/
    const char* name;
    const char* kind;    // how it fights, in a few words
    const char* line;
};

inline constexpr int kInfoPages = 10;

// In tower type order, 1 Machine to 10 Mission.
const std::array<InfoPage, kInfoPages>& TowerPages();
// In the order the waves bring them, the splitter's splitlings last.
const std::array<InfoPage, kInfoPages>& EnemyPages();

}  // namespace holdout
