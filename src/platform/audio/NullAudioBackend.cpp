/*
 * Keeps each voice as a record in a map, where being present means playing: Play adds one, Stop or
 * the end of its clip in Advance removes it, and the queries just look it up.
 */
#include "platform/audio/NullAudioBackend.h"

#include <filesystem>

namespace holdout {

std::shared_ptr<const AudioClip> NullAudioBackend::LoadClip(const std::string& path) {
    return std::make_shared<const AudioClip>(std::filesystem::path(path).stem().string(), clipSeconds_);
}

VoiceId NullAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    // Ids start at 1, which leaves 0 free to mean that nothing was started.
    if (!clip) return 0;
    played_.push_back({clip->name(), settings});
    VoiceId id = nextId_++;
    voices_[id] = {std::move(clip), settings, 0};
    return id;
}

void NullAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.settings = settings;
}

void NullAudioBackend::Stop(VoiceId voice) { voices_.erase(voice); }

bool NullAudioBackend::IsPlaying(VoiceId voice) const { return voices_.contains(voice); }

const VoiceSettings* NullAudioBackend::Settings(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second.settings;
}

void NullAudioBackend::Advance(double realSeconds) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Pitch scales the clip's own clock: at pitch 2 a clip of 1 second ends after 0.5 seconds
        // of real time.
        v.position += realSeconds * v.settings.pitch;
        bool ended = !v.settings.loop && v.position >= v.clip->length();
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

}  // namespace holdout
