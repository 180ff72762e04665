/*
 * Recomputes the box's scale and width from the parent's current size each frame, so a resized
 * screen is followed.
 */
#include "menus/FitBox.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

void FitBox::Update() {
    RectTransform* box = gameObject().GetComponent<RectTransform>();
    if (!box) return;
    RectFrame parent = box->ParentFrame();
    if (parent.unit.x <= 0 || parent.unit.y <= 0) return;
    Vec2 room{parent.rect.width() / parent.unit.x, parent.rect.height() / parent.unit.y};
    float centre = box->anchoredPosition.y;
    float scale = 1;
    if (above > 0) scale = std::min(scale, (room.y / 2 - centre - edgeGap) / above);
    if (below > 0) scale = std::min(scale, (room.y / 2 + centre - edgeGap) / below);
    scale = std::max(scale, 0.5f);
    // Divided by the scale because the scale is applied on top: room 1000, sideRoom 100 and scale
    // 0.5 give 1800, drawn as 900.
    float width = std::max(baseSize.x, (room.x - sideRoom) / scale);
    box->sizeDelta = {width, baseSize.y};
    box->SetScale({scale, scale});
    float grow = width - baseSize.x;
    // Adding only the change since the last frame keeps the parts from widening again on every
    // update.
    for (const Ref<RectTransform>& part : widened)
        if (RectTransform* rect = part.Get()) rect->sizeDelta.x += grow - grown_;
    grown_ = grow;
}

}  // namespace holdout
