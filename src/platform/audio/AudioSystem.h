#pragma once
// The engine's sound: one back end (SDL_mixer in a window, NullAudioBackend headless and in
// tests) and the clips loaded through it, each path once.

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

namespace holdout {

class AudioSystem final : public EngineSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

    // The running engine's audio, or null when it has none.
    static AudioSystem* Current();

    AudioBackend& backend() { return *backend_; }
    // The clip at `path` inside the asset folder; null when it cannot be loaded (then it is
    // tried again next time) or when the path leads out of the asset folder.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path);

    void EndFrame() override;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
};

}  // namespace holdout
