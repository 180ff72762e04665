#pragma once
// Sizes the main camera for the screen's shape when it starts, so the whole playfield stays in
// view on common phone screens, wide and narrow.

#include "platform/core/Component.h"

namespace holdout {

class AspectCam final : public Component {
public:
    void Start() override;
};

// The orthographic size for a screen of `width` x `height` pixels.
float CameraFitSize(int width, int height);

}  // namespace holdout
