/*
 * Drives the in-game menu, whose pause is set by the pop-in's completion callback and undone by
 * each of the four button handlers. Every handler also folds the dialog, so a pop-in cut short
 * cannot stop time after the menu has closed. Resume, settings and replay hide panel_menu at once,
 * while exit leaves it active and starts the routine that leads home.
 */
#include "level/Menu_Ingame.h"

#include "common/RequiredField.h"
#include "level/WayHome.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "scenekit/SceneUi.h"

namespace holdout {

void Menu_Ingame::OnEnable() {
    GameObject* dialog = Require(*this, panel_Dialog, "panel_Dialog");
    // Without a dialog there is no pop-in to complete, so the level is not paused either.
    if (!dialog) return;
    PopIn(*dialog).OnComplete([] { Time::SetTimeScale(0); });
}

void Menu_Ingame::Start() {
    OnClick(*this, btn_Resume, "btn_Resume", [this] { Resume(); });
    OnClick(*this, btn_Setting, "btn_Setting", [this] { OpenSettings(); });
    OnClick(*this, btn_Replay, "btn_Replay", [this] { Replay(); });
    OnClick(*this, btn_Exit, "btn_Exit", [this] { Exit(); });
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
    // Reloads the running scene by its own name, so one menu serves every level; with no active
    // scene the press just closes the menu.
    if (Scene* level = Engine::Current().scenes().activeScene()) Engine::Current().scenes().LoadScene(level->name());
    Time::SetTimeScale(1);
    FoldDialog();
    SetShown(panel_menu.Get(), false);
}

void Menu_Ingame::Exit() {
    for (const Ref<Button>* b : {&btn_Exit, &btn_Setting, &btn_Resume, &btn_Replay})
        if (Button* button = b->Get()) button->SetInteractable(false);  // one way home; nothing else now
    // The way home runs on game time and would stand still at speed 0.
    Time::SetTimeScale(1);
    PlayClickSound();
    StopMusic();
    FoldDialog();
    ProfileStore::WriteInt("IDSceneIsLoaded", 0);
    StartRoutine(WayHome(false));
}

}  // namespace holdout
