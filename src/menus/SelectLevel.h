#pragma once
// The level map: twenty level buttons, the open ones shown ("CountLevelPass" + 1 of them), the
// star total, and the difficulty panel that pops in when a level is pressed. Choosing a
// difficulty stores "Level" and "Grade" and opens the loadout. The map's other buttons open the
// settings, achievements, leaderboards, the upgrade shop and the exit dialog.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

class Button;
class Label;

class SelectLevel final : public Component {
public:
    static constexpr int kLevels = 20;

    void OnEnable() override;
    void Start() override;

    void OnclickButtonLevel(int index);
    void OnclickButtonEasy() { ChooseGrade(1); }
    void OnclickButtonMedium() { ChooseGrade(2); }
    void OnclickButtonHard() { ChooseGrade(3); }
    void OnclickButtonSetting();
    void OnclickButtonAchievement();
    void OnclickButtonUpgrade();
    void OnclickButtonRanking();
    void OnClickExit();
    void Back_Escape();
    void OnclickFreeMONEY();
    // Hides the difficulty panel without a choice (its close button).
    void CloseDifficulty();

    // Scene data.
    Ref<Button> btn_Setting, btn_Easy, btn_Medium, btn_Hard, btn_Achievement, btn_Exit, btn_Upgrade, btn_Ranking;
    std::array<Ref<Button>, kLevels> btn_Level;
    std::array<ObjectRef, kLevels> panel_Level;  // shown while the level is open
    ObjectRef panelStart;                         // the difficulty panel, shown by scaling
    ObjectRef panel_PickGun;
    ObjectRef panel_Setting;
    ObjectRef panel_Achievement;
    ObjectRef Panel_Exit;
    Ref<Label> text_TotalStar;
    Ref<Button> btn_CloseDifficulty;
    bool isClick = false;  // while true the Upgrade button does nothing; only the scene sets it

private:
    void ChooseGrade(int grade);
    void WireButtons();
    void ShowOpenLevels();

    bool leaving_ = false;  // the gate is closing over the map
};

}  // namespace holdout
