#include "platform/ui/UiRaycaster.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasWalker.h"
#include "platform/ui/Graphic.h"

namespace holdout {

GameObject* UiRaycaster::Raycast(Vec2 screen) {
    GameObject* top = nullptr;
    WalkCanvases([&](Graphic& g, const RectFrame& frame, const std::optional<Rect>& clip) {
        if (!g.raycastTarget || !frame.rect.Contains(screen)) return;
        if (clip && !clip->Contains(screen)) return;
        top = &g.gameObject();  // later in drawing order is on top
    });
    return top;
}

}  // namespace holdout
