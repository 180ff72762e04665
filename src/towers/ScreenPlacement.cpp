/*
 * Converts between world and screen points through the main camera and turns screen points into
 * anchored positions. Placement beside a world spot first picks a centre in pixels, then corrects
 * it for the pivot and hands it to the plain screen placement. Without a camera the conversions
 * give nothing and the object stays where it is.
 */
#include "towers/ScreenPlacement.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace holdout {
namespace {

// Multiplied by the parent's unit before use: at 2 pixels a unit the gap is 12 pixels.
constexpr float kEdgeMargin = 6;  // canvas units

}  // namespace

void SetAnchored(GameObject* uiObject, Vec2 at) {
    if (RectTransform* rect = uiObject ? uiObject->GetComponent<RectTransform>() : nullptr) rect->anchoredPosition = at;
}

void PlaceUiAtScreenPoint(GameObject& uiObject, Vec2 screen) {
    RectTransform* rect = uiObject.GetComponent<RectTransform>();
    if (!rect) return;
    RectFrame parent = rect->ParentFrame();
    Vec2 lo = parent.rect.min + Vec2{rect->anchorMin.x * parent.rect.width(), rect->anchorMin.y * parent.rect.height()};
    Vec2 hi = parent.rect.min + Vec2{rect->anchorMax.x * parent.rect.width(), rect->anchorMax.y * parent.rect.height()};
    // An anchored position counts from this point, the pivot's share of the way between the two
    // anchors. With a parent from 0 to 1000, both anchors at 0.5 and a unit of 2, screen x 700
    // becomes (700 - 500) / 2 = 100.
    Vec2 anchor = lo + Vec2{(hi.x - lo.x) * rect->pivot.x, (hi.y - lo.y) * rect->pivot.y};
    rect->anchoredPosition = {(screen.x - anchor.x) / parent.unit.x, (screen.y - anchor.y) / parent.unit.y};
}

void PlaceUiBesideWorldSpot(GameObject& uiObject, Vec2 world, float reach) {
    RectTransform* rect = uiObject.GetComponent<RectTransform>();
    std::optional<Vec2> top = WorldToScreen(world + Vec2{0, reach});
    std::optional<Vec2> bottom = WorldToScreen(world - Vec2{0, reach});
    if (!rect || !top || !bottom) return;
    RectFrame parent = rect->ParentFrame();
    // A little room from the screen's edges.
    Vec2 margin{parent.unit.x * kEdgeMargin, parent.unit.y * kEdgeMargin};
    Rect bounds{parent.rect.min + margin, parent.rect.max - margin};
    Rect own = rect->ScreenRect();
    Vec2 half{own.width() / 2, own.height() / 2};
    // The object's upper edge must fit as well as its centre. With the spot's top at 900, a half
    // height of 60 and a limit of 1000, the edge would reach 1020, so the object goes below the
    // spot.
    float y = top->y + half.y <= bounds.max.y - half.y ? top->y + half.y : bottom->y - half.y;
    Vec2 centre{std::clamp(top->x, bounds.min.x + half.x, bounds.max.x - half.x),
                std::clamp(y, bounds.min.y + half.y, bounds.max.y - half.y)};
    // The pivot is where PlaceUiAtScreenPoint puts the point; shift by the pivot's place in the rect.
    Vec2 pivot{own.min.x + own.width() * rect->pivot.x, own.min.y + own.height() * rect->pivot.y};
    // A pivot on the left edge of a 100 pixel wide object shifts the point by -50, which leaves
    // the object centred.
    PlaceUiAtScreenPoint(uiObject, centre + (pivot - own.centre()));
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
