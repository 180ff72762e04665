#pragma once

namespace holdout {

class Scene;

// The main menu: title, level map, loadout, store, achievements and settings.
void BuildGameMenuScene(Scene& scene);

}  // namespace holdout
