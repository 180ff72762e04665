#include "menus/SelectLevel.h"

#include <string>

#include "common/RequiredField.h"
#include "menus/MenuUi.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/MobileServices.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "profile/DataManager.h"

namespace holdout {

void SelectLevel::OnEnable() {
    SizePart(panelStart, 0);
    ShowOpenLevels();
    if (Label* total = text_TotalStar.Get()) total->text = "X " + std::to_string(ProfileStore::ReadInt("StarCount"));
}

// Level 0 is always open; winning level n in order opens level n + 1.
void SelectLevel::ShowOpenLevels() {
    int passed = ProfileStore::ReadInt("CountLevelPass");
    for (int i = 0; i <= passed && i < kLevels; ++i) ShowPart(panel_Level[static_cast<std::size_t>(i)], true);
}

void SelectLevel::Start() {
    if (DataManager* data = DataManager::Instance())
        if (data->CheckTutorial() == 0) data->AddCheckTutorial(1);  // the first visit ends here
    WireButtons();
}

void SelectLevel::WireButtons() {
    for (int i = 0; i < kLevels; ++i) {
        auto at = static_cast<std::size_t>(i);
        WireClick(*this, btn_Level[at], FieldEntry("btn_Level", at), [this, i] { OnclickButtonLevel(i); });
    }
    WireClick(*this, btn_Easy, "btn_Easy", [this] { OnclickButtonEasy(); });
    WireClick(*this, btn_Medium, "btn_Medium", [this] { OnclickButtonMedium(); });
    WireClick(*this, btn_Hard, "btn_Hard", [this] { OnclickButtonHard(); });
    WireClick(*this, btn_Setting, "btn_Setting", [this] { OnclickButtonSetting(); });
    WireClick(*this, btn_Achievement, "btn_Achievement", [this] { OnclickButtonAchievement(); });
    WireClick(*this, btn_Upgrade, "btn_Upgrade", [this] { OnclickButtonUpgrade(); });
    WireClick(*this, btn_Ranking, "btn_Ranking", [this] { OnclickButtonRanking(); });
    WireClick(*this, btn_Exit, "btn_Exit", [this] { OnClickExit(); });
    WireClick(*this, btn_CloseDifficulty, "btn_CloseDifficulty", [this] { CloseDifficulty(); });
}

void SelectLevel::OnclickButtonLevel(int index) {
    MenuClickSound();
    if (GameObject* panel = panelStart.Get()) {
        SizePart(panelStart, 1.1f);
        Tweens::Scale(*panel, {1, 1}, 0.5f);
    }
    ProfileStore::WriteInt("Level", index);
}

void SelectLevel::ChooseGrade(int grade) {
    MenuClickSound();
    ShowPart(panel_PickGun, true);
    SizePart(panelStart, 0);
    ProfileStore::WriteInt("Grade", grade);
}

void SelectLevel::CloseDifficulty() {
    MenuClickSound();
    SizePart(panelStart, 0);
}

void SelectLevel::OnclickButtonSetting() {
    MenuClickSound();
    ShowPart(panel_Setting, true);
    MobileServices::Current().ShowInterstitial();
}

void SelectLevel::OnclickButtonAchievement() {
    MenuClickSound();
    ShowPart(panel_Achievement, true);
}

void SelectLevel::OnclickButtonRanking() {
    MenuClickSound();
    MobileServices::Current().ShowLeaderboardUI();
    Log::Info("Clicked Ranking");
}

void SelectLevel::OnClickExit() {
    MenuClickSound();
    MobileServices::Current().ShowInterstitial();
    ShowPart(Panel_Exit, true);
}

void SelectLevel::Back_Escape() { ShowPart(Panel_Exit, true); }

void SelectLevel::OnclickFreeMONEY() { MenuClickSound(); }

void SelectLevel::OnclickButtonUpgrade() {
    if (isClick || leaving_) return;
    leaving_ = true;  // one transition: a second press would load the shop twice
    MenuClickSound();
    StartRoutine(GateTransition([this] {
        if (!Engine::Current().scenes().LoadScene("Upgrade")) leaving_ = false;  // logged; the map stays usable
    }));
}

}  // namespace holdout
