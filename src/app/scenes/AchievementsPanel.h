#pragma once
// The main menu's achievements panel (root "panel_Achievement", hidden until the map opens it),
// its badge on the menu's level state object, and the first-visit tower-stat writer that has to
// start before the level selection does.

namespace holdout {

class Scene;

void BuildAchievementsPanel(Scene& scene);
// Shows the panel of the active scene (the game services' achievements screen on a desktop);
// false when that scene has none.
bool OpenAchievementsPanel();

}  // namespace holdout
