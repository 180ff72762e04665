/*
 * Registers enabled canvases for the UI walk and computes their pixel scale.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/render/EnabledList.h"
#include "platform/render/Screen.h"

namespace holdout {

void Canvas::OnEnable() { EnabledList<Canvas>::Add(this); }
void Canvas::OnDisable() { EnabledList<Canvas>::Remove(this); }

float Canvas::scaleFactor() const {
    float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // A 2560x720 screen against 1280x720 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    return std::exp2(logW + (logH - logW) * m);
}

}  // namespace holdout
