#pragma once
// Turns its object steadily, `speed` degrees per second of game time (a loading wheel, a glow).

#include "platform/core/Component.h"

namespace holdout {

class ImageSpiner final : public Component {
public:
    void Update() override;

    float speed = -200;  // scene data
};

}  // namespace holdout
