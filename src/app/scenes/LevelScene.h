#pragma once
// A level scene (build indices 1 to 20): its level file read and checked, then the world, the
// level state, the HUD, the dialogs, the music and the gate put together.

namespace holdout {

class Scene;

// A bad level file builds a short notice that returns to "GameMenu" instead.
void BuildLevelScene(Scene& scene, int levelNumber);

}  // namespace holdout
