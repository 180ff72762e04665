#pragma once
// What the game needs from a sound device. Each Play starts one voice; the voice ends by itself
// at the end of a clip that does not loop, or when stopped. Everything is called on the main
// thread.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceSettings.h"

namespace holdout {

using VoiceId = std::uint64_t;  // 0 names no voice

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // The clip stored at `path` (a path inside the asset folder, "sounds/click.wav"); null when
    // it cannot be read, with the reason logged.
    virtual std::shared_ptr<const AudioClip> LoadClip(const std::string& path) = 0;
    // 0 when the clip cannot be played now (no free channel, a clip of another back end).
    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) = 0;
    // New volume, pitch, loop or mute for a playing voice.
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Called once a frame with the real seconds since the last call.
    virtual void Advance(double realSeconds) = 0;
};

}  // namespace holdout
