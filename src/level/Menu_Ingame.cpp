#include "level/Menu_Ingame.h"

#include "level/LevelUi.h"
#include "level/WayHome.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace holdout {

void Menu_Ingame::OnEnable() {
    GameObject* dialog = panel_Dialog.Get();
    if (!dialog) return;
    PopIn(*dialog).OnComplete([] { Time::SetTimeScale(0); });
}

void Menu_Ingame::Start() {
    Wire(btn_Resume, &Menu_Ingame::Resume);
    Wire(btn_Setting, &Menu_Ingame::OpenSettings);
    Wire(btn_Replay, &Menu_Ingame::Replay);
    Wire(btn_Exit, &Menu_Ingame::Exit);
}

void Menu_Ingame::Wire(const Ref<Button>& button, void (Menu_Ingame::*handler)()) {
    if (Button* b = button.Get())
        b->onClick.Add([this, handler] {
            if (!leaving_) (this->*handler)();
        });
}

void Menu_Ingame::FoldDialog() { SetSize(panel_Dialog.Get(), 0); }

void Menu_Ingame::Resume() {
    PlayClickSound();
    FoldDialog();
    Time::SetTimeScale(1);
    SetShown(panel_menu.Get(), false);
}

void Menu_Ingame::OpenSettings() {
    PlayClickSound();
    Time::SetTimeScale(1);
    FoldDialog();
    SetShown(panel_menu.Get(), false);
    SetShown(panel_Setting.Get(), true);
}

void Menu_Ingame::Replay() {
    PlayClickSound();
    if (Scene* level = Engine::Current().scenes().activeScene()) Engine::Current().scenes().LoadScene(level->name());
    Time::SetTimeScale(1);
    FoldDialog();
    SetShown(panel_menu.Get(), false);
}

void Menu_Ingame::Exit() {
    leaving_ = true;  // a second press must not start a second way home
    Time::SetTimeScale(1);
    PlayClickSound();
    StopMusic();
    FoldDialog();
    ProfileStore::WriteInt("IDSceneIsLoaded", 0);
    StartRoutine(WayHome(false));
}

}  // namespace holdout
