#pragma once
// The window's sound device on SDL2_mixer: one mixer channel per playing voice, volume per
// channel, pitch by resampled copies of the clip. Music is a looping voice like any other, so the
// game's music source is an ordinary AudioSource. A voice's pitch and loop are fixed when it
// starts; volume and mute change at once.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace holdout {

class MixerAudioBackend final : public AudioBackend {
public:
    // Opens the sound device; null (with the reason) when there is none.
    static std::unique_ptr<MixerAudioBackend> Open(std::string& error);
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;
    ~MixerAudioBackend() override;

    std::shared_ptr<const AudioClip> LoadClip(const std::string& path) override;
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(double realSeconds) override;
    // Every voice holds where it is (the game went to the background), voices started meanwhile
    // too, until resumed; a held voice still counts as playing.
    void SetPaused(bool paused);
    bool paused() const { return paused_; }

private:
    MixerAudioBackend(int channels, int rate);
    int ChannelOf(VoiceId voice) const;

    static constexpr int kChannels = 32;
    int deviceChannels_;
    int rate_;
    VoiceId nextId_ = 1;
    bool paused_ = false;
    std::vector<VoiceId> voiceOnChannel_;  // 0 where the channel is free
    std::vector<std::shared_ptr<const AudioClip>> clipOnChannel_;  // keeps a playing clip alive
};

}  // namespace holdout
