/*
 * Compares the level money with a price each frame and shows the tower part or its lock to match,
 * doing nothing until the level state is found.
 */
#include "towers/UpdateGun.h"

#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "scenekit/Accessibility.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void UpdateGun::Update() {
    if (!gameManager) gameManager = GameManagerBehavior::Find();  // the HUD is built before the level state
    const GameManagerBehavior* state = gameManager.Get();
    if (!state) return;
    // Money equal to the price is enough.
    bool affordable = state->MONEY() >= valueGun;
    SetShown(tower.Get(), affordable);
    SetShown(lockMark.Get(), !affordable && ShapeMarkers());
}

}  // namespace holdout
