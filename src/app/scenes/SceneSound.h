#pragma once
// The scene's "SoundManager" object: its four sources and the game's fixed clips.

namespace holdout {

class Scene;
class SoundManager;

SoundManager& CreateSoundManager(Scene& scene);

}  // namespace holdout
