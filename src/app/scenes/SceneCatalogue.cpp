/*
 * Registers the scenes with their build functions and tells levels from menus by build index. A
 * level's index equals its number, so the range check in IsLevelScene holds only while the menu
 * stays at 0 and other scenes come after the last level.
 */
#include "app/scenes/SceneCatalogue.h"

#include <string>

#include "app/scenes/GameMenuScene.h"
#include "app/scenes/LevelScene.h"
#include "app/scenes/UpgradeScene.h"
#include "platform/core/SceneManager.h"

namespace holdout {

namespace {
constexpr int kLevels = 20;
// With 20 levels this is 21; it moves up by itself when levels are added.
constexpr int kUpgradeIndex = kLevels + 1;  // after the levels: the shop is opened by name
}  // namespace

void RegisterScenes(SceneManager& scenes) {
    scenes.Register({"GameMenu", 0, BuildGameMenuScene});
    // The builder runs only when the scene is loaded, after this loop has ended, so it captures n
    // by value: "Level7" has index 7 and builds level 7.
    for (int n = 1; n <= kLevels; ++n)
        scenes.Register({"Level" + std::to_string(n), n, [n](Scene& scene) { BuildLevelScene(scene, n); }});
    scenes.Register({"Upgrade", kUpgradeIndex, BuildUpgradeScene});
}

bool IsLevelScene(int buildIndex) { return buildIndex >= 1 && buildIndex <= kLevels; }

}  // namespace holdout
