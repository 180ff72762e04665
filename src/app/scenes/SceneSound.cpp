/*
 * Creates a scene's SoundManager, gives it four audio sources and loads the sound effects into its
 * clip fields. The sources are child objects of the manager, each with a volume of its own, so
 * effects, enemies, music and button clicks can play side by side. No music clip is assigned here,
 * although the music source is already set to loop.
 */
#include "app/scenes/SceneSound.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenekit/SoundManager.h"

namespace holdout {
namespace {

constexpr int kDeathSoundSets = 9;  // one per enemy kind
constexpr int kDeathClips = 4;

Clip Load(const std::string& name) {
    AudioSystem* audio = AudioSystem::Current();
    // Without an audio system the clip is null, so a scene can still be built and the manager's
    // clip fields simply stay empty.
    return audio ? audio->LoadClip("sounds/" + name + ".wav") : nullptr;
}

AudioSource* Source(GameObject& manager, const char* name, float volume, bool loop = false) {
    // Parenting the source to the manager ties its lifetime to the manager's object.
    AudioSource& source = manager.scene().CreateObject(name, &manager.transform()).AddComponent<AudioSource>();
    source.SetVolume(volume);
    source.SetLoop(loop);
    return &source;
}

void LoadClips(SoundManager& s) {
    s.Clickbtn_sound = Load("click");
    s.takeMONEYSound = Load("take_money");
    s.Clickbtn_scroll = Load("scroll");
    s.Sound_SellGun = Load("sell_gun");
    s.Sound_upgrade = Load("upgrade");
    s.Sound_BuildGun = Load("build_gun");
    s.GateCloseSound = Load("gate_close");
    s.GateOpenSound = Load("gate_open");
    s.DisableBtnClick = Load("disable_btn");
    s.cameraClicked = Load("camera");
    s.Sound_Victory = Load("victory");
    s.Sound_Defeat = Load("defeat");
    s.Sound_BeforeEnemy = Load("before_enemy");
    s.Sound_PullGun = Load("pull_gun");
    s.Sound_BombSupport = Load("bomb_support");
    // Nine sets share four files: sets 0 to 3 take enemy_die_1 to enemy_die_4, sets 4 to 7 repeat
    // them, and set 8 takes enemy_die_1 again. Each set holds one clip, and the sets are appended
    // in order, so the index in enemySound is the set number.
    for (int set = 0; set < kDeathSoundSets; ++set)
        s.enemySound.push_back({{Load("enemy_die_" + std::to_string(set % kDeathClips + 1))}});
}

}  // namespace

SoundManager& CreateSoundManager(Scene& scene) {
    GameObject& object = scene.CreateObject("SoundManager");
    SoundManager& sounds = object.AddComponent<SoundManager>();
    sounds.efxSource = Source(object, "efxSource", 0.8f);
    sounds.enemySource = Source(object, "enemySource", 0.7f);
    sounds.musicSource = Source(object, "musicSource", 0.5f, true);
    sounds.ButtonClick = Source(object, "ButtonClick", 0.9f);
    LoadClips(sounds);
    return sounds;
}

}  // namespace holdout
