#pragma once
// The settings and dialog parts on a stepped engine: the level flow's profile, tweens and two
// scenes, plus the headless UI front end, silent audio with the scene's sound manager, a level
// state object and a desktop device that counts vibrations.

#include <memory>

#include "level/GameManagerBehavior.h"
#include "level/LevelFlowFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/device/DesktopDevice.h"
#include "platform/render/Screen.h"
#include "platform/ui/FrontEnd.h"
#include "scenekit/SoundManager.h"

namespace holdout::testing {

struct SettingsFixture : LevelFlowFixture {
    SoundManager* sounds = nullptr;
    DesktopDevice* device = nullptr;
    Clip mapMusic, levelMusic;

    void SetUp() override {
        LevelFlowFixture::SetUp();
        Screen::SetSize(1280, 720);
        AddHeadlessFrontEnd(engine);  // UI tweens move anchored positions
        AudioSystem& audio = engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>(1.0f));
        mapMusic = audio.LoadClip("sounds/music_map.wav");
        levelMusic = audio.LoadClip("sounds/music_level.wav");
        auto desktop = std::make_unique<DesktopDevice>();
        device = desktop.get();
        Device::Install(std::move(desktop));
        GameObject& manager = scene->CreateObject("SoundManager");
        sounds = &manager.AddComponent<SoundManager>();
        sounds->musicSource = &scene->CreateObject("musicSource", &manager.transform()).AddComponent<AudioSource>();
        sounds->ButtonClick = &scene->CreateObject("ButtonClick", &manager.transform()).AddComponent<AudioSource>();
    }
    void TearDown() override {
        Device::Install(nullptr);
        LevelFlowFixture::TearDown();
    }

    // The scene's level state: `scenesValue` 0 is the main menu, 1 to 20 a level.
    GameManagerBehavior& AddGameManager(int scenesValue) {
        GameObject& object = scene->CreateObject("GameManager");
        object.SetActive(false);
        GameManagerBehavior& state = object.AddComponent<GameManagerBehavior>();
        state.scenesValue = scenesValue;
        state.SoundMap = mapMusic;
        state.SoundLevel = levelMusic;
        ProfileStore::WriteInt("Grade", 1);
        object.SetActive(true);
        return state;
    }
    GameObject& AddHidden(const char* name, GameObject* parent = nullptr) {
        GameObject& object = scene->CreateObject(name, parent ? &parent->transform() : nullptr);
        object.SetActive(false);
        return object;
    }
    Button& AddButton(const char* name, GameObject& parent) {
        return scene->CreateObject(name, &parent.transform()).AddComponent<Button>();
    }
};

}  // namespace holdout::testing
