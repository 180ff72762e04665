/*
 * Polls the level money every frame and shows one object of each lit/off pair while hiding the
 * other: with 250 money the first button is lit and the second is off. Until a level state is
 * found, nothing is changed.
 */
#include "towers/Choose_tower.h"

#include "level/GameManagerBehavior.h"
#include "platform/core/GameObject.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void Choose_tower::Update() {
    if (!gameManager) gameManager = GameManagerBehavior::Find();  // the HUD is built before the level state
    const GameManagerBehavior* state = gameManager.Get();
    if (!state) return;
    bool first = state->MONEY() >= kFirstPrice;
    bool second = state->MONEY() >= kSecondPrice;
    SetShown(tower1.Get(), first);
    SetShown(tower1_off.Get(), !first);
    SetShown(tower2.Get(), second);
    SetShown(tower2_off.Get(), !second);
}

}  // namespace holdout
