#pragma once
// The gate that closes over a level and opens over the next scene, on the object named
// "NextSceneCanvas". The first one survives every scene change; any later one removes itself as
// soon as it wakes, so each scene can bring its own and the running gate stays.

#include "platform/core/Component.h"

namespace holdout {

class Animator;

class NextSceneAnimation final : public Component {
public:
    void Awake() override;
    void OnDestroy() override;

    static NextSceneAnimation* Instance() { return instance_; }

    Animator* animconvert = nullptr;  // in the children: triggers "In" (close) and "Out" (open)

private:
    static inline NextSceneAnimation* instance_ = nullptr;
};

}  // namespace holdout
