#pragma once
// Every scene the game can load, by name and build index: 0 "GameMenu", 1 to 20 the levels in
// level order, and "Upgrade".

namespace holdout {

class SceneManager;

void RegisterScenes(SceneManager& scenes);
// Whether the scene of this build index is a level (the others are menus).
bool IsLevelScene(int buildIndex);

}  // namespace holdout
