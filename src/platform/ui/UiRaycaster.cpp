#include "platform/ui/UiRaycaster.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace holdout {
namespace {

// A control's own picture takes taps a little beyond its edges when it is smaller than a finger;
// where that margin meets a neighbour, the one drawn later wins, as on the pictures themselves.
Rect TouchRect(const Graphic& g, const RectFrame& frame) {
    if (!g.gameObject().GetComponent<Selectable>()) return frame.rect;
    Vec2 size = frame.rect.size();
    Vec2 grow{std::max(0.f, kMinTouchUnits * frame.unit.x - size.x) / 2, std::max(0.f, kMinTouchUnits * frame.unit.y - size.y) / 2};
    return {frame.rect.min - grow, frame.rect.max + grow};
}

}  // namespace

GameObject* UiRaycaster::Raycast(Vec2 screen) {
    GameObject* top = nullptr;
    WalkCanvases([&](Graphic& g, const RectFrame& frame, const std::optional<Rect>& clip) {
        if (!g.raycastTarget || !TouchRect(g, frame).Contains(screen)) return;
        if (clip && !clip->Contains(screen)) return;
        top = &g.gameObject();  // later in drawing order is on top
    });
    return top;
}

}  // namespace holdout
