#pragma once
// The HUD's play controls: double speed, normal speed, pause, resume and the settings button.
// The result screens fold the speed buttons away when the level ends. When the controls are
// enabled they show the tower bar's buttons of the loadout. A running level that goes to the
// background pauses as if the player had pressed pause.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class Control_PlayGame final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Speed buttons to size 0 at once: nothing is left to speed up or pause.
    void FinishGame();

    // Scene data.
    Ref<Button> btn_x2;    // double speed
    Ref<Button> btn_x1;    // normal speed, shown while at double speed
    Ref<Button> btn_pause;
    Ref<Button> btn_play;  // resume, shown while paused
    Ref<Button> btn_Setting;
    ObjectRef panel_Setting;
    std::array<ObjectRef, 10> Gun_play;  // the tower bar's buttons, tower n at n - 1
    std::array<ObjectRef, 2> barGroups;  // the tower bar's two halves, the shown buttons shared out on them

private:
    void SetSpeedButtonsSize(float size);
    void SwitchSpeed(float timeScale, bool showNormal, bool showPlay);
    void DoubleSpeed();
    void NormalSpeed();
    void Pause();
    void PauseInBackground();
    void Resume();
    void OpenSettings();
};

}  // namespace holdout
