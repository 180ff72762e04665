#pragma once
// Background layers that follow this object's sideways moves at their own pace (the nearest
// layer most), which gives a scrolling screen depth.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

class BackgroundParallax final : public Component {
public:
    void Start() override;
    void Update() override;

    // Scene data.
    std::vector<ObjectRef> Backgrounds;  // the layers, nearest first
    float ParallaxScale = 1;
    float ParallaxReductionFactor = 0;
    float Smoothing = 1;

private:
    Vec2 _lastPosition;
};

}  // namespace holdout
