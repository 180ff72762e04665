#pragma once
// A subsystem stepped by the frame loop (input, tweens, physics, rendering, saving...). Each hook
// is called once per frame for every system, in the order the systems were added:
//   BeforeUpdate → (Start, Update, routines) → AfterUpdate → Physics → (LateUpdate)
//   → Render → (end-of-frame routines, destruction, scene loads) → EndFrame

namespace holdout {

class Scene;

class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeforeUpdate() {}
    virtual void AfterUpdate() {}
    virtual void Physics() {}
    virtual void Render() {}
    virtual void EndFrame() {}
    virtual void OnSceneLoaded(Scene& /*scene*/) {}
    virtual void OnSceneUnloading(Scene& /*scene*/) {}
    // The engine is shutting down; last chance to save.
    virtual void OnShutdown() {}
};

}  // namespace holdout
