#pragma once
// Fits the main camera to the screen's shape when it starts: the orthographic size that keeps
// the level's playfield in view on the phone aspect ratios the game knows.

#include "platform/core/Component.h"

namespace holdout {

class AspectCam final : public Component {
public:
    void Start() override;
};

// The orthographic size for a screen of `width` x `height` pixels.
float CameraFitSize(int width, int height);

}  // namespace holdout
