#pragma once
// How one playing sound is heard. A muted voice keeps playing, silently.

namespace holdout {

struct VoiceSettings {
    float volume = 1;  // 0 to 1
    float pitch = 1;   // playback speed factor; 1 is the recorded pitch
    bool loop = false;
    bool mute = false;

    bool operator==(const VoiceSettings&) const = default;
};

}  // namespace holdout
