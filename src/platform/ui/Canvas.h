#pragma once
// The root of a UI tree. It covers the screen and scales with it: one canvas unit is
// `scaleFactor()` pixels, chosen so that the reference resolution fills the screen, matching its
// width (0), its height (1) or a blend of the two in log space.

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace holdout {

class Canvas final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

    float scaleFactor() const;

    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;
    int sortingOrder = 0;  // canvases with a higher order are drawn over lower ones
};

}  // namespace holdout
