#pragma once
// The platform's own saving of the installed profile: every few seconds of real time (a pause
// does not hold it), when a scene is loaded or unloaded, and when the engine shuts down.
// A save with nothing new to write costs nothing.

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

private:
    void Save();

    double interval_;
    double lastSave_ = 0;  // realtimeSinceStartup of the last save
};

}  // namespace holdout
