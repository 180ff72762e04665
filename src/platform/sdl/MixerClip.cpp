/*
 * Wraps a decoded chunk and makes resampled copies of it for other pitches. ChunkFor looks in the
 * cache, and on a miss Resample builds the samples and the mixer gets a chunk that points at them.
 * The clip must therefore outlive any playback of a chunk it returned.
 */
#include "platform/sdl/MixerClip.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace holdout {
namespace {

float LengthOf(const Mix_Chunk* chunk, int channels, int rate) {
    // Two bytes per sample: 176400 bytes in stereo at 44100 Hz last one second.
    return static_cast<float>(chunk->alen) / (2.0f * static_cast<float>(channels) * static_cast<float>(rate));
}

// Linear resampling of interleaved signed 16-bit frames to play `factor` times faster.
std::vector<unsigned char> Resample(const Mix_Chunk* chunk, int channels, double factor) {
    auto frames = static_cast<std::size_t>(chunk->alen / (2 * channels));
    // A factor of 2 halves the frames and thus the playing time.
    auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / factor);
    std::vector<Sint16> in(frames * channels);
    std::memcpy(in.data(), chunk->abuf, in.size() * 2);
    std::vector<Sint16> out(outFrames * channels);
    for (std::size_t f = 0; f < outFrames; ++f) {
        double src = static_cast<double>(f) * factor;
        auto i = static_cast<std::size_t>(src);
        double t = src - static_cast<double>(i);
        // At factor 1.5, output frame 1 reads position 1.5, halfway between input frames 1 and 2.
        // The clamp keeps the second one inside the clip at its end.
        std::size_t j = std::min(i + 1, frames - 1);
        for (int c = 0; c < channels; ++c)
            out[f * channels + c] = static_cast<Sint16>(in[i * channels + c] * (1 - t) + in[j * channels + c] * t);
    }
    std::vector<unsigned char> bytes(out.size() * 2);
    std::memcpy(bytes.data(), out.data(), bytes.size());
    return bytes;
}

}  // namespace

MixerClip::MixerClip(std::string name, Mix_Chunk* chunk, int channels, int rate)
    : AudioClip(std::move(name), LengthOf(chunk, channels, rate)), chunk_(chunk), channels_(channels) {}

MixerClip::~MixerClip() {
    // These chunks only borrow their samples; the vectors free those themselves after this body.
    for (auto& [key, p] : pitched_) Mix_FreeChunk(p.chunk);
    Mix_FreeChunk(chunk_);
}

Mix_Chunk* MixerClip::ChunkFor(float pitch) const {
    int hundredths = static_cast<int>(std::lround(std::clamp(pitch, 0.1f, 3.0f) * 100));
    // Clips shorter than two frames, at two bytes per sample, are played as they are.
    if (hundredths == 100 || chunk_->alen < static_cast<Uint32>(4 * channels_)) return chunk_;
    auto it = pitched_.find(hundredths);
    if (it != pitched_.end()) return it->second.chunk;
    Pitched p;
    p.samples = Resample(chunk_, channels_, hundredths / 100.0);
    p.chunk = Mix_QuickLoad_RAW(p.samples.data(), static_cast<Uint32>(p.samples.size()));
    if (!p.chunk) return chunk_;
    // Moving the vector keeps its buffer, so the chunk's pointer into it stays valid in the map.
    return pitched_.emplace(hundredths, std::move(p)).first->second.chunk;
}

}  // namespace holdout
