/*
 * Drives the level map from the profile and records the player's choices there. OnEnable scales
 * the difficulty panel to nothing, reveals the open levels and refreshes the star total, while
 * Start attaches the button handlers. Pressing a level stores "Level" and pops up the difficulty
 * panel; choosing a grade stores "Grade" and shows the loadout. The upgrade shop is the one button
 * here that leaves the scene, behind the gate.
 */
#include "menus/SelectLevel.h"

#include <string>

#include "common/RequiredField.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/DataManager.h"
#include "scenekit/SceneUi.h"
#include "store/AllServicesControls.h"

namespace holdout {

void SelectLevel::OnEnable() {
    // The panel is hidden by a scale of 0 and not deactivated, so a press only has to scale it up
    // again.
    SetSize(panelStart, 0);
    ShowOpenLevels();
    if (Label* total = text_TotalStar.Get()) total->text = "X " + std::to_string(ProfileStore::ReadInt("StarCount"));
}

// Level 0 is always open; winning level n in order opens level n + 1.
void SelectLevel::ShowOpenLevels() {
    int passed = ProfileStore::ReadInt("CountLevelPass");
    // With 3 levels passed, panels 0 to 3 are shown; with 20 or more the second test stops at the
    // last panel. Panels are only ever switched on here, so closed levels rely on being hidden in
    // the scene.
    for (int i = 0; i <= passed && i < kLevels; ++i) SetShown(panel_Level[static_cast<std::size_t>(i)], true);
}

void SelectLevel::Start() {
    if (DataManager* data = DataManager::Instance())
        if (data->CheckTutorial() == 0) data->AddCheckTutorial(1);  // the first visit ends here
    WireButtons();
}

void SelectLevel::WireButtons() {
    for (int i = 0; i < kLevels; ++i) {
        auto at = static_cast<std::size_t>(i);
        // `i` is captured by value, so each button keeps its own level index after the loop ends.
        OnClick(*this, btn_Level[at], FieldEntry("btn_Level", at), [this, i] { OnclickButtonLevel(i); });
    }
    OnClick(*this, btn_Easy, "btn_Easy", [this] { OnclickButtonEasy(); });
    OnClick(*this, btn_Medium, "btn_Medium", [this] { OnclickButtonMedium(); });
    OnClick(*this, btn_Hard, "btn_Hard", [this] { OnclickButtonHard(); });
    OnClick(*this, btn_Setting, "btn_Setting", [this] { OnclickButtonSetting(); });
    OnClick(*this, btn_Achievement, "btn_Achievement", [this] { OnclickButtonAchievement(); });
    OnClick(*this, btn_Upgrade, "btn_Upgrade", [this] { OnclickButtonUpgrade(); });
    OnClick(*this, btn_Ranking, "btn_Ranking", [this] { OnclickButtonRanking(); });
    OnClick(*this, btn_Exit, "btn_Exit", [this] { OnClickExit(); });
    OnClick(*this, btn_CloseDifficulty, "btn_CloseDifficulty", [this] { CloseDifficulty(); });
}

void SelectLevel::OnclickButtonLevel(int index) {
    PlayClickSound();
    if (GameObject* panel = panelStart.Get()) {
        // The panel jumps to 1.1 and settles to its normal size over half a second.
        SetSize(panelStart, 1.1f);
        Tweens::Scale(*panel, {1, 1}, 0.5f);
    }
    // Stored before a difficulty is chosen: closing the panel leaves this level in the profile,
    // and the next press overwrites it.
    ProfileStore::WriteInt("Level", index);
}

// Grades run from 1 for easy to 3 for hard. The loadout opens on top of the map in the same scene,
// so the difficulty panel has to be shrunk away here.
void SelectLevel::ChooseGrade(int grade) {
    PlayClickSound();
    SetShown(panel_PickGun, true);
    SetSize(panelStart, 0);
    ProfileStore::WriteInt("Grade", grade);
}

void SelectLevel::CloseDifficulty() {
    PlayClickSound();
    SetSize(panelStart, 0);
}

void SelectLevel::OnclickButtonSetting() {
    PlayClickSound();
    SetShown(panel_Setting, true);
    MobileServices::Current().ShowInterstitial();
}

void SelectLevel::OnclickButtonAchievement() {
    PlayClickSound();
    SetShown(panel_Achievement, true);
}

void SelectLevel::OnclickButtonRanking() {
    PlayClickSound();
    if (AllServicesControls* hub = AllServicesControls::Instance()) hub->ShowLeaderboardUI();
    else Log::Warning("level map: no services hub in this run; no leaderboards");
    Log::Info("Clicked Ranking");
}

void SelectLevel::OnClickExit() {
    PlayClickSound();
    MobileServices::Current().ShowInterstitial();
    SetShown(Panel_Exit, true);
}

// Opens the same dialog as OnClickExit, but without the click sound or the interstitial.
void SelectLevel::Back_Escape() { SetShown(Panel_Exit, true); }

void SelectLevel::OnclickFreeMONEY() { PlayClickSound(); }

void SelectLevel::OnclickButtonUpgrade() {
    if (isClick || leaving_) return;
    leaving_ = true;  // one transition: a second press would load the shop twice
    PlayClickSound();
    // The load runs as the callback of the gate transition, not at the press, so leaving_ has to
    // cover the time in between.
    StartRoutine(GateTransition([this] {
        if (!Engine::Current().scenes().LoadScene("Upgrade")) leaving_ = false;  // logged; the map stays usable
    }));
}

}  // namespace holdout
