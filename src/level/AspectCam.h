#pragma once
// Sizes the main camera when it starts, from the screen's width-to-height ratio, so the whole
// playfield fits on the phone screens the levels are laid out for.

#include "platform/core/Component.h"

namespace holdout {

class AspectCam final : public Component {
public:
    void Start() override;
};

// The orthographic size for a screen of `width` x `height` pixels.
float CameraFitSize(int width, int height);

}  // namespace holdout
