#include "app/scenes/LevelScene.h"

#include <string>

#include "app/scenes/GateCanvas.h"
#include "app/scenes/LevelHud.h"
#include "app/scenes/LevelLightning.h"
#include "app/scenes/LevelLoadFailure.h"
#include "app/scenes/LevelPanels.h"
#include "app/scenes/LevelSlots.h"
#include "app/scenes/LevelWorld.h"
#include "app/scenes/SceneSound.h"
#include "enemies/SpawnerSetup.h"
#include "enemies/WavePreview.h"
#include "enemies/WaveSpawner.h"
#include "level/EscapeEvent.h"
#include "level/GameManagerBehavior.h"
#include "level/KeepSlotsInView.h"
#include "level/LevelData.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"
#include "platform/templates/Pool.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "resume/LevelSaver.h"
#include "towers/TapLayers.h"
#include "towers/TowerLayer.h"

namespace holdout {
namespace {

// Every level plays the one level tune the game ships.
std::shared_ptr<const AudioClip> LevelMusic() {
    AudioSystem* audio = AudioSystem::Current();
    return audio ? audio->LoadClip("sounds/music_level.wav") : nullptr;
}

// The level state, set up while inactive so that it wakes with every field in place.
void CreateGameManager(Scene& scene, const LevelData& level, const LevelHud& hud, const LevelPanels& panels,
                       GameObject* grid) {
    GameObject& object = scene.CreateObject("GameManager");
    object.SetActive(false);
    GameManagerBehavior& state = object.AddComponent<GameManagerBehavior>();
    state.scenesValue = level.scenesValue;
    state.levels.MONEYLevel = level.MONEYLevel;
    state.levels.HeathLevel = level.HeathLevel;
    state.SoundLevel = LevelMusic();
    state.MONEYLabel = hud.MONEYLabel;
    state.scoreIngame = hud.scoreIngame;
    state.waveLabel = hud.waveLabel;
    state.waveMax = hud.waveMax;
    state.finalwave = hud.finalwave;
    state.Level_Infor = hud.Level_Infor;
    state.KilledText = hud.KilledText;
    state.healthLabel = hud.healthLabel;
    state.GridMap = grid;
    state.panel_GameOver = panels.panel_GameOver;
    if (level.timed()) state.timedWaves = static_cast<int>(level.waves.size());
    object.SetActive(true);
}

// The HUD's menu button and the back key both open the in-game menu.
void WireMenuOpeners(Scene& scene, const LevelHud& hud, const LevelPanels& panels) {
    GameObject* menu = panels.panel_menu;
    hud.btn_Menu->onClick.Add([menu] { menu->SetActive(true); });
    EscapeEvent& back = scene.CreateObject("BackKey").AddComponent<EscapeEvent>();
    back.leaveTheApplication = true;
    back.dialog_load = menu;
}

// A level file must belong to the scene that reads it.
std::string CheckBelongs(const LevelLoad& load, int levelNumber) {
    if (!load.error.empty() || load.level.scenesValue == levelNumber) return load.error;
    return LevelFilePath(levelNumber) + ": scenesValue: is " + std::to_string(load.level.scenesValue) +
           ", the scene is level " + std::to_string(levelNumber);
}

// Range triggers sense enemies only; the background catcher senses nothing.
void IsolateSensors() {
    if (Physics2D* physics = Engine::Current().GetSystem<Physics2D>()) {
        IsolateTowerRanges(*physics);
        IsolateTapCatcher(*physics);
    }
}

// On a timed level the kill target beside the kill count stays up through the count-in.
void CreateSpawner(Scene& scene, const LevelData& level, const LevelHud& hud, const LevelPanels& panels) {
    Label* length = level.timed() ? nullptr : hud.waveMax;
    SpawnerSetup::Labels labels{hud.finalwave, hud.waveLabel, length, hud.timeBetween2Turn,
                                hud.timeCount, hud.btn_NextWave, panels.panel_Victory};
    WaveSpawner& spawner = SpawnerSetup::Configure(scene.CreateObject("Spawner"), level, labels);
    WavePreview& preview = scene.CreateObject("WavePreview").AddComponent<WavePreview>();
    preview.spawner = &spawner;
    preview.strip = hud.wavePreview;
    preview.countdown = hud.timeBetween2Turn;
    preview.spawnerCountsDown = !level.timed();
    for (std::size_t k = 0; k < hud.previewArt.size(); ++k)
        preview.kinds.push_back({&hud.previewArt[k]->gameObject().transform().parent()->gameObject(), hud.previewArt[k], hud.previewCount[k]});
}

}  // namespace

void BuildLevelScene(Scene& scene, int levelNumber) {
    LevelLoad load = LoadLevel(LevelFilePath(levelNumber));
    if (std::string error = CheckBelongs(load, levelNumber); !error.empty()) {
        BuildLevelLoadFailure(scene, error);
        return;
    }
    const LevelData& level = load.level;
    // A level spawns from most templates: those not read yet are read now, not in its frames.
    Pool::Current().templates().LoadRest();
    IsolateSensors();
    CreateSoundManager(scene);
    GameObject& camera = CreateLevelCamera(scene);
    LevelWorld world = CreateLevelWorld(scene, level);
    KeepSlotsInView& framing = camera.AddComponent<KeepSlotsInView>();
    for (const GameObject* slot : world.slots) framing.slots.push_back(slot->transform().position());
    framing.slotRadius = world.slotRadius;
    LevelHud hud = CreateLevelHud(scene, level, world.grid);
    LevelPanels panels = CreateLevelPanels(scene, *hud.controls, world.grid);
    CreateGameManager(scene, level, hud, panels, world.grid);
    CreateSlotControl(scene, world, hud.canvas->transform());
    CreateSpawner(scene, level, hud, panels);
    KeepOffSlots(hud, CreateLevelLightning(scene, hud.canvas->transform()), world.slots, world.slotRadius);
    WireMenuOpeners(scene, hud, panels);
    CreateGateCanvas(scene);
    scene.CreateObject("LevelSave").AddComponent<LevelSaver>();  // last: it starts after every other part
}

}  // namespace holdout
