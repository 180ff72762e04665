#include "towers/ScreenPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

void SetAnchored(GameObject* uiObject, Vec2 at) {
    if (RectTransform* rect = uiObject ? uiObject->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition = at;
}

void PlaceUiAtScreenPoint(GameObject& uiObject, Vec2 screen) {
    RectTransform* rect = uiObject.GetComponent<RectTransform>();
    if (!rect) return;
    RectFrame parent = rect->ParentFrame();
    Vec2 lo = parent.rect.min + Vec2{rect->anchorMin.x * parent.rect.width(), rect->anchorMin.y * parent.rect.height()};
    Vec2 hi = parent.rect.min + Vec2{rect->anchorMax.x * parent.rect.width(), rect->anchorMax.y * parent.rect.height()};
    Vec2 anchor = lo + Vec2{(hi.x - lo.x) * rect->pivot.x, (hi.y - lo.y) * rect->pivot.y};
    rect->anchoredPosition = {(screen.x - anchor.x) / parent.unit.x, (screen.y - anchor.y) / parent.unit.y};
}

std::optional<Vec2> WorldToScreen(Vec2 world) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->WorldToScreenPoint(world);
}

std::optional<Vec2> ScreenToWorld(Vec2 screen) {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint(screen);
}

}  // namespace holdout
