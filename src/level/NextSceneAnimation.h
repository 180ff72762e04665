#pragma once
// The gate that closes over a level and opens over the next scene, on the object named
// "NextSceneCanvas". The first one survives every scene change; any later one removes itself as
// soon as it wakes, so each scene can bring its own and the running gate stays.

#include "common/SceneSingleton.h"

namespace holdout {

class Animator;

class NextSceneAnimation final : public SceneSingleton<NextSceneAnimation> {
public:
    void Awake() override;

    Animator* animconvert = nullptr;  // in the children: triggers "In" (close) and "Out" (open)

private:
    void InitInstance() override;
};

}  // namespace holdout
