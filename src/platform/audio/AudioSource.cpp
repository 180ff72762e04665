/*
 * Drives the voices of an audio back end for one component. It keeps one voice id for the main
 * clip and a list for the one-shots, while the settings live here, so each setter stores its value
 * and then pushes it to the voices. The back end is fetched from the current AudioSystem at each
 * use; without one nothing sounds, but settings and clip are still kept.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/templates/ComponentRegistration.h"
#include "platform/templates/FieldReader.h"

namespace holdout {
namespace {

// {"type": "AudioSource", "clip": "sounds/goal.wav", "volume": 0.8, "pitch": 1, "loop": false, "mute": false}
const ComponentRegistration<AudioSource> audioSourceRegistration("AudioSource", [](AudioSource& source, FieldReader& fields) {
    std::string path;
    if (fields.Read("clip", path)) {
        AudioSystem* audio = AudioSystem::Current();
        std::shared_ptr<const AudioClip> clip = audio ? audio->LoadClip(path) : nullptr;
        if (!audio) fields.Fail("clip", "there is no audio system to load it");
        if (audio && !clip) fields.Fail("clip", "'" + path + "' cannot be loaded");
        source.SetClip(std::move(clip));
    }
    float number = 0;
    if (fields.Read("volume", number)) source.SetVolume(number);
    if (fields.Read("pitch", number)) source.SetPitch(number);
    bool flag = false;
    if (fields.Read("loop", flag)) source.SetLoop(flag);
    if (fields.Read("mute", flag)) source.SetMute(flag);
});

}  // namespace

AudioBackend* AudioSource::Backend() const {
    AudioSystem* audio = AudioSystem::Current();
    if (!audio) {
        // The flag is shared by all sources, so a missing audio system is logged once per run and
        // not for each sound.
        static bool warned = false;
        if (!warned) Log::Warning("no audio system: sounds stay silent");
        warned = true;
        return nullptr;
    }
    return &audio->backend();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("cannot play the disabled audio source on '" + gameObject().name() + "'");
        return;
    }
    AudioBackend* backend = Backend();
    if (!backend || !clip_) return;
    // The old voice is stopped first because its id is about to be overwritten, after which it
    // could no longer be stopped or changed.
    if (voice_) backend->Stop(voice_);
    voice_ = backend->Play(clip_, settings_);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    AudioBackend* backend = Backend();
    if (!backend || !clip || !isActiveAndEnabled()) return;
    // One-shots that have ended are dropped whenever a new one is requested, which keeps the list
    // from growing with every sound played.
    std::erase_if(oneShots_, [backend](const OneShot& s) { return !backend->IsPlaying(s.voice); });
    volumeScale = std::max(volumeScale, 0.0f);
    // An id of 0 means nothing was started, so there is nothing to track.
    if (VoiceId voice = backend->Play(std::move(clip), OneShotSettings(volumeScale))) oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    AudioBackend* backend = Backend();
    if (backend) {
        if (voice_) backend->Stop(voice_);
        for (const OneShot& s : oneShots_) backend->Stop(s.voice);
    }
    // The ids are forgotten even when no back end is there to stop them, so none is left over for
    // a later one.
    voice_ = 0;
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    // Asks the AudioSystem directly and not through Backend, so a mere query does not log the
    // warning.
    AudioSystem* audio = AudioSystem::Current();
    return voice_ && audio && audio->backend().IsPlaying(voice_);
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    if (voice_) {
        if (AudioBackend* backend = Backend()) backend->Stop(voice_);
        voice_ = 0;
    }
    clip_ = std::move(clip);
}

VoiceSettings AudioSource::OneShotSettings(float volumeScale) const {
    VoiceSettings s = settings_;
    // A volume of 0.5 with a scale of 3 gives 1.5, capped at 1. If the source then drops to 0.2,
    // the same one-shot gets 0.6, because the list stores the scale and not the capped result.
    s.volume = std::min(settings_.volume * volumeScale, 1.0f);
    s.loop = false;
    return s;
}

void AudioSource::PushSettings() {
    // With no voice started there is nothing to change, and leaving here keeps Backend from
    // warning while a source is only being set up.
    if (!voice_ && oneShots_.empty()) return;
    AudioBackend* backend = Backend();
    if (!backend) return;
    if (voice_) backend->Change(voice_, settings_);
    for (const OneShot& s : oneShots_) backend->Change(s.voice, OneShotSettings(s.volumeScale));
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    PushSettings();
}

void AudioSource::SetPitch(float pitch) {
    settings_.pitch = std::clamp(pitch, 0.0f, 3.0f);
    PushSettings();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    PushSettings();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    PushSettings();
}

}  // namespace holdout
