#pragma once
// A component that plays sounds through the engine's AudioSystem: one main clip (Play, Stop,
// isPlaying) and any number of one-shots laid over it. Volume, pitch and mute apply at once to
// what is playing. A source that is switched off falls silent; an engine without audio keeps
// every source silent.

#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/core/Component.h"

namespace holdout {

class AudioSource final : public Component {
public:
    void OnDisable() override;

    // Starts the clip from its beginning, cutting off the clip that was playing.
    void Play();
    // Plays `clip` once over whatever is playing, at the source's pitch and volume × `volumeScale`.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the clip and the one-shots.
    void Stop();
    // The main clip is playing (one-shots do not count).
    bool isPlaying() const;

    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // A different clip stops the one that is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float volume() const { return settings_.volume; }
    void SetVolume(float volume);  // clamped to 0..1
    float pitch() const { return settings_.pitch; }
    void SetPitch(float pitch);  // clamped to 0..3
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    AudioBackend* Backend() const;
    VoiceSettings OneShotSettings(float volumeScale) const;
    void PushSettings();

    std::shared_ptr<const AudioClip> clip_;
    VoiceSettings settings_;
    VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace holdout
