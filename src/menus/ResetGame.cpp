#include "menus/ResetGame.h"

#include "level/LevelUi.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "profile/ProfileSetup.h"

namespace holdout {

void ResetWholeProfile() {
    ResetProfile();
    WriteFirstVisitTowerStats();
}

void ResetGame::OnEnable() {
    if (GameObject* box = Panel_DialogReset.Get()) PopIn(*box);
}

void ResetGame::Start() {
    OnClick(Back, [this] { SetShown(Panel_Reset.Get(), false); });
    OnClick(Reset, [this] { ResetAll(); });
}

void ResetGame::ResetAll() {
    ResetWholeProfile();
    SetShown(Panel_Reset.Get(), false);
    Engine::Current().scenes().LoadScene(0);
}

}  // namespace holdout
