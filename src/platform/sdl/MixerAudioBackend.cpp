/*
 * Plays clips on a fixed set of SDL2_mixer channels and hands out voice ids for them. Two arrays
 * indexed by channel record which voice plays there and hold its clip; Play fills them, and Stop
 * and Advance empty them. Advance has to be called regularly, or ended sounds keep their clips
 * alive. Calls with the id of a voice that is gone do nothing.
 */
#include "platform/sdl/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/sdl/MixerClip.h"

namespace holdout {
namespace {

int MixVolume(const VoiceSettings& s) {
    // Volume 0.5 becomes 64 of the mixer's 128.
    return s.mute ? 0 : static_cast<int>(std::lround(std::clamp(s.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = std::string("no sound device: ") + Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other values than asked for, so clips are measured and
    // resampled with the real ones. The resampling reads 16-bit samples, hence the check on the
    // format.
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS) {
        error = "the sound device does not take 16-bit samples";
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<MixerAudioBackend>(new MixerAudioBackend(channels, rate));
}

MixerAudioBackend::MixerAudioBackend(int channels, int rate)
    : deviceChannels_(channels), rate_(rate), voiceOnChannel_(kChannels, 0), clipOnChannel_(kChannels) {}

MixerAudioBackend::~MixerAudioBackend() {
    // Playback stops before the clips are released, because the mixer reads their samples while a
    // channel plays.
    Mix_HaltChannel(-1);
    clipOnChannel_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<const AudioClip> MixerAudioBackend::LoadClip(const std::string& path) {
    std::string file = AssetPath(path);
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Error("sound " + file + " not loaded: " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixerClip>(std::filesystem::path(path).stem().string(), chunk, deviceChannels_, rate_);
}

VoiceId MixerAudioBackend::Play(std::shared_ptr<const AudioClip> clip, const VoiceSettings& settings) {
    const auto* mixerClip = dynamic_cast<const MixerClip*>(clip.get());
    // Covers a null clip and a clip of another backend; voice 0 means nothing was started.
    if (!mixerClip) return 0;
    // Channel -1 takes the first free one, and the call fails when all are busy. A loop count of
    // -1 repeats without end.
    int channel = Mix_PlayChannel(-1, mixerClip->ChunkFor(settings.pitch), settings.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Mix_Volume(channel, MixVolume(settings));
    // SetPaused only reached the channels playing at that time, so a voice started during the
    // pause is held here.
    if (paused_) Mix_Pause(channel);
    // Each voice gets a fresh id, so an old id cannot reach a later sound on the same channel.
    VoiceId id = nextId_++;
    voiceOnChannel_[channel] = id;
    clipOnChannel_[channel] = std::move(clip);
    return id;
}

int MixerAudioBackend::ChannelOf(VoiceId voice) const {
    // Free channels are marked 0, so a search for 0 would find one of them.
    if (voice == 0) return -1;
    auto it = std::find(voiceOnChannel_.begin(), voiceOnChannel_.end(), voice);
    return it == voiceOnChannel_.end() ? -1 : static_cast<int>(it - voiceOnChannel_.begin());
}

void MixerAudioBackend::Change(VoiceId voice, const VoiceSettings& settings) {
    if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixVolume(settings));
}

void MixerAudioBackend::Stop(VoiceId voice) {
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    // Halt first: dropping the last reference to the clip frees the samples being played.
    Mix_HaltChannel(channel);
    voiceOnChannel_[channel] = 0;
    clipOnChannel_[channel].reset();
}

bool MixerAudioBackend::IsPlaying(VoiceId voice) const {
    int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
    } else {
        Mix_Resume(-1);
    }
}

// Frees the channels whose sound has ended, so their clips can go.
void MixerAudioBackend::Advance(double) {
    for (int c = 0; c < kChannels; ++c) {
        // Mix_Playing also counts paused channels, so a held voice keeps its clip.
        if (voiceOnChannel_[c] == 0 || Mix_Playing(c)) continue;
        voiceOnChannel_[c] = 0;
        clipOnChannel_[c].reset();
    }
}

}  // namespace holdout
