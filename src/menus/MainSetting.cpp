/*
 * Keeps the settings panel, the stored profile values and the running scene in step. Awake finds
 * the level state object and writes first-visit defaults, OnEnable shows the switches from the
 * store, and Start wires the presses. A press updates the visible button and its key together, so
 * the panel is not reread until it is next enabled. Inside a level, the time scale is 1 during the
 * pop-in, 0 afterwards, and 1 again once the player leaves for the reset dialog or goes back.
 */
#include "menus/MainSetting.h"

#include "level/GameManagerBehavior.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Button.h"
#include "profile/DataManager.h"
#include "profile/ProfileSetup.h"
#include "scenekit/Accessibility.h"
#include "scenekit/SceneUi.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

void PlayScrollSound() {
    if (SoundManager* sounds = SoundManager::instance()) sounds->OnClick_btnScroll();
}

// A switch press: the click, the button shown or hidden, the key written.
void Toggle(const Ref<Button>& on, bool shown, const char* key, int value) {
    // Both presses of a switch pass its "On" button here, because showing or hiding that one
    // button is what displays the state.
    PlayClickSound();
    SetShown(PartOf(on), shown);
    ProfileStore::WriteInt(key, value);
}

}  // namespace

void MainSetting::Awake() {
    DataManager* data = DataManager::Instance();
    // The defaults have to be in the store before ShowSwitches reads them, or a first visit would
    // show unset values.
    if (data && data->CheckTutorial() == 0) WriteFirstVisitSettings();
    gameManager = GameManagerBehavior::Find();
}

// Without a level state object, or with its scenesValue at 0, this is false and the panel leaves
// the time scale alone.
bool MainSetting::InLevel() const {
    const GameManagerBehavior* level = gameManager.Get();
    return level && level->scenesValue != 0;
}

void MainSetting::OnEnable() {
    ShowSwitches();
    if (InLevel()) Time::SetTimeScale(1);
    // The pause waits for the pop-in to complete, and InLevel is asked again because the callback
    // runs later.
    if (GameObject* box = panel_Button.Get()) PopIn(*box).OnComplete([this] {
            if (InLevel()) Time::SetTimeScale(0);
        });
}

// A plain switch counts as on only when its stored value is exactly 1; any other number shows it
// as off.
void MainSetting::ShowSwitches() {
    SetShown(PartOf(btn_MusicOn), ProfileStore::ReadInt("Music") == 1);
    SetShown(PartOf(btn_SoundOn), ProfileStore::ReadInt("Sound") == 1);
    ShowGridSwitches(ProfileStore::ReadInt("Grid"));
    SetShown(PartOf(btn_VibrateOn), ProfileStore::ReadInt("Vibrate") == 1);
    SetShown(PartOf(btn_ShapeMarkersOn), ShapeMarkers());
    SetShown(PartOf(btn_LargeTextOn), LargeText());
    SetShown(PartOf(btn_ReduceMotionOn), ReducedMotion());
}

// Mode 0 hides both "On" buttons, since neither comparison holds.
void MainSetting::ShowGridSwitches(int grid) {
    if (grid < 0 || grid > 2) return;  // a value the panel does not know leaves the switches as they are
    SetShown(PartOf(btn_GridOn), grid == 1);
    SetShown(PartOf(btn_AlwayOn), grid == 2);
}

void MainSetting::Start() {
    WireSwitches();
    WireGrid();
    WireAccessibility();
    OnClick(*this, btn_Reset, "btn_Reset", [this] { OpenReset(); });
    OnClick(*this, btn_Back, "btn_Back", [this] { Back(); });
}

void MainSetting::WireSwitches() {
    // Music has to be stopped here as well as switched off in the store, because a tune may
    // already be playing.
    OnClick(*this, btn_MusicOn, "btn_MusicOn", [this] {
        Toggle(btn_MusicOn, false, "Music", 0);
        StopMusic();
    });
    OnClick(*this, btn_MusicOff, "btn_MusicOff", [this] { MusicOn(); });
    OnClick(*this, btn_SoundOn, "btn_SoundOn", [this] { Toggle(btn_SoundOn, false, "Sound", 0); });
    OnClick(*this, btn_SoundOff, "btn_SoundOff", [this] { Toggle(btn_SoundOn, true, "Sound", 1); });
    OnClick(*this, btn_VibrateOn, "btn_VibrateOn", [this] { Toggle(btn_VibrateOn, false, "Vibrate", 0); });
    OnClick(*this, btn_VibrateOff, "btn_VibrateOff", [this] { VibrateOn(); });
}

void MainSetting::WireGrid() {
    OnClick(*this, btn_GridOn, "btn_GridOn", [this] {
        PlayScrollSound();
        SetShown(PartOf(btn_GridOn), false);
        ProfileStore::WriteInt("Grid", 0);
    });
    // Modes 1 and 2 exclude each other, so choosing 1 also hides the button of mode 2 and the
    // overlay that mode 2 had shown.
    OnClick(*this, btn_GridOff, "btn_GridOff", [this] {
        PlayScrollSound();
        SetShown(PartOf(btn_GridOn), true);
        ProfileStore::WriteInt("Grid", 1);
        SetShown(PartOf(btn_AlwayOn), false);
        SetShown(GridMap.Get(), false);
    });
    OnClick(*this, btn_AlwayOn, "btn_AlwayOn", [this] {
        PlayScrollSound();
        SetShown(PartOf(btn_AlwayOn), false);
        ProfileStore::WriteInt("Grid", 0);
        SetShown(GridMap.Get(), false);
    });
    // Going from mode 1 to 2 shows btn_AlwayOn, hides btn_GridOn, stores 2 and brings up the
    // overlay at once.
    OnClick(*this, btn_AlwayOff, "btn_AlwayOff", [this] {
        PlayScrollSound();
        SetShown(PartOf(btn_AlwayOn), true);
        SetShown(PartOf(btn_GridOn), false);
        ProfileStore::WriteInt("Grid", 2);
        SetShown(GridMap.Get(), true);
    });
}

// Optional switches: a panel built without them still works.
void MainSetting::WireAccessibility() {
    OnClick(*this, btn_ShapeMarkersOn, [this] { Toggle(btn_ShapeMarkersOn, false, kShapeMarkersKey, 0); });
    OnClick(*this, btn_ShapeMarkersOff, [this] { Toggle(btn_ShapeMarkersOn, true, kShapeMarkersKey, 1); });
    // The text size switches also call UseTextSizeSetting, after the new value is in the store.
    OnClick(*this, btn_LargeTextOn, [this] {
        Toggle(btn_LargeTextOn, false, kLargeTextKey, 0);
        UseTextSizeSetting();
    });
    OnClick(*this, btn_LargeTextOff, [this] {
        Toggle(btn_LargeTextOn, true, kLargeTextKey, 1);
        UseTextSizeSetting();
    });
    OnClick(*this, btn_ReduceMotionOn, [this] { Toggle(btn_ReduceMotionOn, false, kReduceMotionKey, 0); });
    OnClick(*this, btn_ReduceMotionOff, [this] { Toggle(btn_ReduceMotionOn, true, kReduceMotionKey, 1); });
}

// The level's tune inside a level, the map's tune in the menu.
void MainSetting::MusicOn() {
    Toggle(btn_MusicOn, true, "Music", 1);
    SoundManager* sounds = SoundManager::instance();
    const GameManagerBehavior* scene = gameManager.Get();
    // The setting is already stored by now, so a scene without a sound manager, music source or
    // level state object still keeps the choice.
    if (!sounds || !sounds->musicSource || !scene) return;
    sounds->musicSource->SetClip(InLevel() ? scene->SoundLevel : scene->SoundMap);
    sounds->musicSource->Play();
}

void MainSetting::VibrateOn() {
    Toggle(btn_VibrateOn, true, "Vibrate", 1);
    Device::Current().Vibrate();
}

// A pop-in still running must not pause the level after it has been resumed.
void MainSetting::ResumeLevel() {
    if (!InLevel()) return;
    SetSize(panel_Button.Get(), 1);
    Time::SetTimeScale(1);
}

void MainSetting::OpenReset() {
    PlayClickSound();
    ResumeLevel();
    // The settings panel is not hidden here; the reset dialog is activated first and then popped
    // in.
    if (GameObject* dialog = panel_Reset.Get()) {
        dialog->SetActive(true);
        PopIn(*dialog);
    }
}

void MainSetting::Back() {
    PlayClickSound();
    ResumeLevel();
    SetShown(panel_Setting.Get(), false);
    // Flushing last covers every key written while the panel was open.
    ProfileStore::Flush();
}

}  // namespace holdout
