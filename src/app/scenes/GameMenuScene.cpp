#include "app/scenes/GameMenuScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace holdout {

void BuildGameMenuScene(Scene& scene) {
    scene.CreateObject("GameManager");
    scene.CreateObject("SoundManager");
}

}  // namespace holdout
