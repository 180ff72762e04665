#pragma once
// The three ways the profile gets its starting values: the first run of the game, the first
// visit of the menus (until the level selection has opened once), and the full reset.

namespace holdout {

// Music, sound, grid-while-dragging and vibration on, 500 coins, tower 1 alone in the loadout.
// True when it wrote them (the profile was new); false when "FirstOnApp" was already set.
bool RunFirstRunBlock();

// The settings screen's first-visit writes: music, sound, grid and vibration on.
void WriteFirstVisitSettings();

// The tower-stat initialiser's first-visit writes: no upgrade stars, every damage and interval
// multiplier 1, no gems.
void WriteFirstVisitTowerStats();

// Clears everything, then writes the first-run values again. Loading the menu is the caller's.
void ResetProfile();

}  // namespace holdout
