#pragma once
// A sound decoded by SDL2_mixer into the device's format, with its pitched copies made on
// demand (SDL2_mixer plays at one speed, so a pitch is a resampled copy of the samples).

#include <map>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

struct Mix_Chunk;

namespace holdout {

class MixerClip final : public AudioClip {
public:
    // Takes ownership of `chunk`; `channels` is the device's channel count.
    MixerClip(std::string name, Mix_Chunk* chunk, int channels, int rate);
    ~MixerClip() override;

    // The chunk for `pitch` (in hundredths; 100 is the clip itself), made once and kept.
    Mix_Chunk* ChunkFor(float pitch) const;

private:
    struct Pitched {
        std::vector<unsigned char> samples;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* chunk_;
    int channels_;
    mutable std::map<int, Pitched> pitched_;  // by pitch in hundredths; chunks owned
};

}  // namespace holdout
