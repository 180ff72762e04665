/*
 * Runs the in-level settings panel: opening it draws the two switches from the profile and pauses
 * the level when the pop-in ends, and each press updates the screen and the stored value together.
 * "Music" and "Sound" hold 1 for on and 0 for off. Back undoes the pause, hides the panel and
 * flushes what the switches wrote.
 */
#include "level/LevelSetting.h"

#include "level/GameManagerBehavior.h"
#include "level/LevelUi.h"
#include "menus/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/store/ProfileStore.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"

namespace holdout {

void LevelSetting::OnEnable() {
    ShowSwitches();
    // The box pops in at normal speed; the pause comes from the completion callback, so without a
    // box the level keeps running.
    Time::SetTimeScale(1);
    if (GameObject* box = panel_Button.Get()) PopIn(*box).OnComplete([] { Time::SetTimeScale(0); });
}

void LevelSetting::Start() {
    // The visible "On" button means the setting is on, so pressing it switches off, and the other
    // way round.
    OnClick(btn_MusicOn, [this] { MusicOff(); });
    OnClick(btn_MusicOff, [this] { MusicOn(); });
    OnClick(btn_SoundOn, [this] { SoundOff(); });
    OnClick(btn_SoundOff, [this] { SoundOn(); });
    OnClick(btn_Back, [this] { Back(); });
}

void LevelSetting::ShowSwitches() {
    SetShown(PartOf(btn_MusicOn), ProfileStore::ReadInt("Music") == 1);
    SetShown(PartOf(btn_SoundOn), ProfileStore::ReadInt("Sound") == 1);
}

void LevelSetting::MusicOff() {
    PlayClickSound();
    SetShown(PartOf(btn_MusicOn), false);
    ProfileStore::WriteInt("Music", 0);
    StopMusic();
}

void LevelSetting::MusicOn() {
    PlayClickSound();
    SetShown(PartOf(btn_MusicOn), true);
    SoundManager* sounds = SoundManager::instance();
    GameManagerBehavior* level = GameManagerBehavior::Find();
    if (sounds && sounds->musicSource && level) {
        sounds->musicSource->SetClip(level->SoundLevel);
        sounds->musicSource->Play();
    }
    // Stored even when nothing could be played, so the choice survives a scene without a sound
    // manager.
    ProfileStore::WriteInt("Music", 1);
}

void LevelSetting::SoundOff() {
    PlayClickSound();
    SetShown(PartOf(btn_SoundOn), false);
    ProfileStore::WriteInt("Sound", 0);
}

void LevelSetting::SoundOn() {
    PlayClickSound();
    SetShown(PartOf(btn_SoundOn), true);
    ProfileStore::WriteInt("Sound", 1);
}

void LevelSetting::Back() {
    PlayClickSound();
    SetSize(panel_Button.Get(), 1);  // a pop-in still running must not pause the level afterwards
    Time::SetTimeScale(1);
    SetShown(panel_Setting.Get(), false);
    ProfileStore::Flush();
}

}  // namespace holdout
