/*
 * Hands out clips through a cache keyed by path in front of the back end, and moves the back end
 * on by the frame's unscaled time.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/templates/DataFile.h"

namespace holdout {

AudioSystem* AudioSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().GetSystem<AudioSystem>() : nullptr;
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& path) {
    // Looking here before the path check is enough, because a path is stored only after it has
    // passed that check.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    if (!IsPlainAssetPath(path)) {
        Log::Error("sound '" + path + "' is not a path inside the asset folder");
        return nullptr;
    }
    std::shared_ptr<const AudioClip> clip = backend_->LoadClip(path);
    if (clip) clips_.emplace(path, clip);
    return clip;
}

// Sounds play on in real time: a paused game does not pause them.
void AudioSystem::EndFrame() { backend_->Advance(Engine::Current().clock().unscaledDeltaTime()); }

}  // namespace holdout
