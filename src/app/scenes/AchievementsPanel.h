#pragma once
// The main menu's achievements panel (root "panel_Achievement", hidden until the map opens it),
// its badge on the menu's level state object, and the first-visit tower-stat writer that has to
// start before the level selection does.

namespace holdout {

class Scene;

void BuildAchievementsPanel(Scene& scene);

}  // namespace holdout
