#pragma once
// A sound device that plays nothing and remembers what it was asked to play, for tests and
// headless runs. Its voices last as long as their clips would (length ÷ pitch of real time).

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace holdout {

class NullAudioBackend final : public AudioBackend {
public:
    struct Played {
        std::string clip;
        VoiceSettings settings;
    };

    // Clips it "loads" last `clipSeconds`; no file is read.
    explicit NullAudioBackend(float clipSeconds = 1.0f) : clipSeconds_(clipSeconds) {}

    std::shared_ptr<const AudioClip> LoadClip(const std::string& path) override;
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) override;
    void Change(VoiceId voice, const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void Advance(double realSeconds) override;

    // Every Play so far, oldest first, with the settings it started with.
    const std::vector<Played>& played() const { return played_; }
    std::size_t playingCount() const { return voices_.size(); }
    // The settings a playing voice has now.
    const VoiceSettings* Settings(VoiceId voice) const;

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceSettings settings;
        double position = 0;  // seconds into the clip
    };
    float clipSeconds_;
    VoiceId nextId_ = 1;
    std::map<VoiceId, Voice> voices_;
    std::vector<Played> played_;
};

}  // namespace holdout
