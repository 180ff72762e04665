#include "app/scenes/SceneCatalogue.h"

#include "app/scenes/GameMenuScene.h"
#include "platform/core/SceneManager.h"

namespace holdout {

void RegisterScenes(SceneManager& scenes) {
    scenes.Register({"GameMenu", 0, BuildGameMenuScene});
}

}  // namespace holdout
