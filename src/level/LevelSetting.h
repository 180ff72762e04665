#pragma once
// The settings panel inside a level: music and sound switches and the back button. It pauses
// the level once its box has popped in and resumes at normal speed when closed.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class LevelSetting final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data. Each "On" button lies over its "Off" button and is shown while the setting is on.
    Ref<Button> btn_MusicOn, btn_MusicOff, btn_SoundOn, btn_SoundOff, btn_Back;
    ObjectRef panel_Setting;
    ObjectRef panel_Button;  // the box that pops in

private:
    void ShowSwitches();
    void MusicOff();
    void MusicOn();
    void SoundOff();
    void SoundOn();
    void Back();
};

}  // namespace holdout
