#pragma once
// The platform's own saving of the installed profile: every few seconds of real time (a pause
// does not hold it) and when a scene is loaded or unloaded, in the background; when the engine
// shuts down, and when the game goes to the background (`SaveBeforeLeaving`), it waits until
// everything is on the disk. A save with nothing new to write costs nothing.

#include "platform/core/EngineSystem.h"

namespace holdout {

class ProfileAutosave final : public EngineSystem {
public:
    static constexpr double kDefaultInterval = 5;  // seconds of real time between saves

    explicit ProfileAutosave(double intervalSeconds = kDefaultInterval) : interval_(intervalSeconds) {}
    // Objects destroyed after OnShutdown may still have written; this is the last save.
    ~ProfileAutosave() override;

    void EndFrame() override;
    void OnSceneLoaded(Scene& scene) override;
    void OnSceneUnloading(Scene& scene) override;
    void OnShutdown() override;
    // The game may be ended without another word once it is out of sight.
    static void SaveBeforeLeaving();

private:
    void Save();

    double interval_;
    double lastSave_ = 0;  // realtimeSinceStartup of the last save
};

}  // namespace holdout
