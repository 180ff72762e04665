#include "towers/UpdateGun.h"

#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void UpdateGun::Update() {
    if (!gameManager) gameManager = GameManagerBehavior::Find();  // the HUD is built before the level state
    if (const GameManagerBehavior* state = gameManager.Get()) SetShown(tower.Get(), state->MONEY() >= valueGun);
}

}  // namespace holdout
