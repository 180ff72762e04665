/*
 * Start hands the camera's half height to SlotsInViewY and changes only the y of its position.
 */
#include "level/KeepSlotsInView.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace holdout {

void KeepSlotsInView::Start() {
    const Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) return;
    Vec2 at = transform().localPosition();
    transform().SetLocalPosition({at.x, SlotsInViewY(slots, slotRadius, camera->orthographicSize())});
}

float SlotsInViewY(std::span<const Vec2> slots, float slotRadius, float halfHeight) {
    if (slots.empty()) return 0;
    auto [low, high] = std::ranges::minmax(slots, {}, &Vec2::y);
    float bottom = low.y - slotRadius, top = high.y + slotRadius;
    // Past this test the lower bound of the clamp cannot exceed the upper one.
    if (top - bottom > 2 * halfHeight) return (bottom + top) / 2;
    // Slots from -4 to 3 with radius 0.5 and a half height of 4.2 allow -0.7 to -0.3, so the
    // result is -0.3.
    return std::clamp(0.0f, top - halfHeight, bottom + halfHeight);
}

}  // namespace holdout
