#pragma once
// Base of the services a scene brings its own of (the sound manager, the level's slot
// controller, the loadout screen, the lightning button): the class-wide `instance()` is the one
// that took the post last, when it woke or started as each says, until it is destroyed. The
// services that live for the whole run use SceneSingleton instead.
//
//   class SoundManager final : public Component, public SceneInstance<SoundManager> {
//       void Awake() override { TakeInstance(); }
//       void OnDestroy() override { LeaveInstance(); }
//   };

#include "platform/core/GameObject.h"
#include "platform/core/ObjectRef.h"

namespace holdout {

template <class T>
class SceneInstance {
public:
    // The live instance, or nullptr.
    static T* instance() { return current_.Get(); }

protected:
    void TakeInstance() { current_.Reset(static_cast<T*>(this)); }
    // Gives the post up, unless another one has taken it since.
    void LeaveInstance() {
        if (current_.Get() == static_cast<T*>(this)) current_.Reset();
    }

private:
    static inline Ref<T> current_;
};

}  // namespace holdout
