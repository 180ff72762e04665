#pragma once
// Keeps the level in play in the level save: at the start of every wave, when the game goes to
// the background and when it quits mid-level. A won or lost level, or one the player leaves,
// takes the save away. A level taken up from the title is put back as saved once every part of
// the scene has started. `instance()` is the running level's.

#include <functional>

#include "common/SceneInstance.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace holdout {

class GameManagerBehavior;
class WaveSpawner;

class LevelSaver final : public Component, public SceneInstance<LevelSaver> {
public:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The game ends with the level still in play: it is kept, and stays kept.
    void SaveForQuit();
    // Keeps the level as it stands now, unless it is over.
    void Save(const char* moment);

    // Told after each save (the driver's dump at the save point).
    static inline std::function<void()> onSaved;

private:
    void TakeUpAccepted();

    GameManagerBehavior* state_ = nullptr;
    WaveSpawner* spawner_ = nullptr;
    bool releasing_ = false;  // as the spawner stood last frame
    bool over_ = false;       // won or lost: the save is gone
    bool quitting_ = false;
    Event<bool>::Id focusHandler_ = -1;
};

}  // namespace holdout
