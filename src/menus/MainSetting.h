#pragma once
// The settings panel, in the main menu and inside a level: music, sound, vibration, the three
// grid modes, the three accessibility switches (shape markers, large text, reduced motion; all
// off until switched on) and the way to the reset dialog. Every press writes its key at once; closing the
// panel flushes them. In a level the panel pauses the game once its box has popped in and
// resumes it at normal speed when it closes or the reset dialog opens.

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class GameManagerBehavior;

class MainSetting final : public Component {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

    // Scene data. Each "On" button lies over its "Off" button and is shown while its setting is
    // on; "Grid" 1 shows btn_GridOn, 2 shows btn_AlwayOn, 0 neither.
    Ref<Button> btn_MusicOn, btn_MusicOff, btn_SoundOn, btn_SoundOff, btn_Back, btn_Reset, btn_VibrateOff,
        btn_VibrateOn, btn_GridOn, btn_GridOff, btn_AlwayOn, btn_AlwayOff;
    Ref<Button> btn_ShapeMarkersOn, btn_ShapeMarkersOff, btn_LargeTextOn, btn_LargeTextOff, btn_ReduceMotionOn,
        btn_ReduceMotionOff;
    ObjectRef panel_Setting;
    ObjectRef panel_Reset;   // the reset dialog
    ObjectRef panel_Button;  // the box that pops in
    ObjectRef GridMap;       // the level's grid overlay, when there is one

private:
    bool InLevel() const;
    void ShowSwitches();
    void ShowGridSwitches(int grid);
    void WireSwitches();
    void WireGrid();
    void WireAccessibility();
    void MusicOn();
    void VibrateOn();
    void ResumeLevel();
    void OpenReset();
    void Back();

    Ref<GameManagerBehavior> gameManager;
};

}  // namespace holdout
