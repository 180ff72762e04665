#pragma once
// The in-game menu on `panel_menu`: its dialog pops in and the level pauses behind it; resume,
// settings, replay from the start, or exit home behind the gate (no advertisement).

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;

class Menu_Ingame final : public Component {
public:
    void OnEnable() override;
    void Start() override;

    // Scene data.
    Ref<Button> btn_Exit;
    Ref<Button> btn_Setting;
    Ref<Button> btn_Resume;
    Ref<Button> btn_Replay;
    ObjectRef panel_menu;
    ObjectRef panel_Setting;
    ObjectRef panel_Dialog;

private:
    // Dialog to size 0 at once; this also ends a pop-in that would still pause the level.
    void FoldDialog();
    void Resume();
    void OpenSettings();
    void Replay();
    void Exit();
};

}  // namespace holdout
