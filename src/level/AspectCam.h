#pragma once
// Fits the main camera to the screen as it starts: each screen shape gets the orthographic size
// that keeps the whole playfield in view.

#include "platform/core/Component.h"

namespace holdout {

class AspectCam final : public Component {
public:
    void Start() override;
};

// The orthographic size for a screen of `width` x `height` pixels.
float CameraFitSize(int width, int height);

}  // namespace holdout
