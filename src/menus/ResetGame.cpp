/*
 * Resets the profile, then writes the tower stats on top, before the dialog hides and scene 0
 * loads.
 */
#include "menus/ResetGame.h"

#include "platform/core/Engine.h"
#include "profile/ProfileSetup.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void ResetWholeProfile() {
    ResetProfile();
    WriteFirstVisitTowerStats();
}

void ResetGame::Act() {
    ResetWholeProfile();
    Hide();
    Engine::Current().scenes().LoadScene(0);
}

}  // namespace holdout
