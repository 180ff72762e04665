#include "scenekit/SoundManager.h"

#include "common/RandomCenter.h"
#include "platform/audio/AudioSource.h"
#include "platform/store/ProfileStore.h"

namespace holdout {
namespace {

bool On(const char* key) { return ProfileStore::ReadInt(key) == 1; }

// The clip goes on the source before the setting is read, so a muted call still leaves it there.
void SetAndPlay(AudioSource* source, const Clip& clip, bool play) {
    if (!source) return;
    source->SetClip(clip);
    if (play) source->Play();
}

}  // namespace

// The manager that woke last is the instance: after a scene change, the new scene's.
void SoundManager::Awake() { TakeInstance(); }

void SoundManager::OnDestroy() { LeaveInstance(); }

void SoundManager::PlayFixed(const Clip& clip) { SetAndPlay(ButtonClick, clip, On("Sound")); }

void SoundManager::Before_EnemySound() { SetAndPlay(ButtonClick, Sound_BeforeEnemy, On("Music")); }

void SoundManager::PlaySingle(const Clip& clip) { SetAndPlay(efxSource, clip, On("Sound")); }

void SoundManager::PlayVaried(AudioSource* source, const std::vector<Clip>& clips) {
    if (!source || clips.empty()) return;
    RandomCenter& random = RandomCenter::Instance();
    const Clip& clip = clips[static_cast<std::size_t>(random.GetIntRange(0, static_cast<int>(clips.size())))];
    source->SetPitch(random.GetFloatRange(lowPitchRange, highPitchRange));
    SetAndPlay(source, clip, On("Sound"));
}

void SoundManager::RandomizeSfx(const std::vector<Clip>& clips) { PlayVaried(efxSource, clips); }

void SoundManager::RandomEnemySound(int index) {
    if (index < 0 || index >= static_cast<int>(enemySound.size())) return;  // a scene error; stay silent
    PlayVaried(enemySource, enemySound[static_cast<std::size_t>(index)].dieSound);
}

}  // namespace holdout
