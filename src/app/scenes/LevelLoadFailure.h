#pragma once
// What a level scene shows when its level file is bad: the reason, then the way back to the
// main menu after a few seconds, instead of a level that cannot be played.

#include <string>

#include "platform/core/Component.h"

namespace holdout {

class Scene;

class LevelLoadFailure final : public Component {
public:
    void Start() override;

    float secondsShown = 4;  // real time, so a paused clock cannot keep the player here
};

void BuildLevelLoadFailure(Scene& scene, const std::string& error);

}  // namespace holdout
