#include "level/Control_PlayGame.h"

#include "level/TowerBar.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/AppLifecycle.h"
#include "platform/store/ProfileStore.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void Control_PlayGame::OnEnable() { ShowTowerBar(Gun_play, ProfileStore::ReadString("NumberGun"), barGroups); }

void Control_PlayGame::Start() {
    OnClick(*this, btn_x2, "btn_x2", [this] { DoubleSpeed(); });
    OnClick(*this, btn_x1, "btn_x1", [this] { NormalSpeed(); });
    OnClick(*this, btn_pause, "btn_pause", [this] { Pause(); });
    OnClick(*this, btn_play, "btn_play", [this] { Resume(); });
    OnClick(*this, btn_Setting, "btn_Setting", [this] { OpenSettings(); });
    SetSpeedButtonsSize(1);
    AppLifecycle::onBackground().Add([this](bool background) { if (background) PauseInBackground(); }, Ref<Control_PlayGame>(this));
}

void Control_PlayGame::FinishGame() { SetSpeedButtonsSize(0); }

void Control_PlayGame::SetSpeedButtonsSize(float size) {
    for (const Ref<Button>* button : {&btn_x2, &btn_x1, &btn_pause, &btn_play}) SetSize(PartOf(*button), size);
}

void Control_PlayGame::DoubleSpeed() { SwitchSpeed(2, true, false); }

void Control_PlayGame::NormalSpeed() { SwitchSpeed(1, false, false); }

void Control_PlayGame::Pause() { SwitchSpeed(0, false, true); }

// Without the click, nobody pressed anything. Back in front, the level waits for the player's
// resume; one already paused, in its settings or over (its speed buttons folded away) stays as it is.
void Control_PlayGame::PauseInBackground() {
    GameObject* pause = PartOf(btn_pause);
    if (Time::timeScale() == 0 || !pause || pause->transform().localScale().x == 0) return;
    SetShown(PartOf(btn_x1), false);
    SetShown(PartOf(btn_play), true);
    Time::SetTimeScale(0);
}

void Control_PlayGame::Resume() { SwitchSpeed(1, false, false); }

// The click, the button that undoes the switch, and the new speed.
void Control_PlayGame::SwitchSpeed(float timeScale, bool showNormal, bool showPlay) {
    PlayClickSound();
    SetShown(PartOf(btn_x1), showNormal);
    SetShown(PartOf(btn_play), showPlay);
    Time::SetTimeScale(timeScale);
}

void Control_PlayGame::OpenSettings() {
    PlayClickSound();
    SetShown(panel_Setting.Get(), true);
    Time::SetTimeScale(1);  // the settings panel pauses the level itself once it has popped in
}

}  // namespace holdout
