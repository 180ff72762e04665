#include "level/ClearOfSlots.h"

#include <algorithm>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiRaycaster.h"

namespace holdout {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)}, {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// What the part and everything shown on it (the tower buttons, the lightning's price tag) cover,
// in pixels; none for a bare point.
std::optional<Rect> Covered(const Transform& part) {
    std::optional<Rect> area;
    if (const auto* rect = part.gameObject().GetComponent<RectTransform>(); rect && !rect->ScreenRect().Empty()) area = rect->ScreenRect();
    for (const Transform* child : part.children()) {
        if (!child->gameObject().activeSelf()) continue;
        if (std::optional<Rect> inner = Covered(*child)) area = area ? Union(*area, *inner) : *inner;
    }
    return area;
}

Rect Footprint(const RectTransform& part) { return Covered(part.transform()).value_or(part.ScreenRect()); }

bool CoversCircle(const Rect& area, Vec2 centre, float radius) {
    float dx = std::max({area.min.x - centre.x, 0.0f, centre.x - area.max.x});
    float dy = std::max({area.min.y - centre.y, 0.0f, centre.y - area.max.y});
    return dx * dx + dy * dy < radius * radius;
}

void MoveTo(RectTransform& part, const ClearOfSlots::Spot& spot) {
    part.anchorMin = part.anchorMax = spot.anchor;
    part.anchoredPosition = spot.offset;
}

}  // namespace

void ClearOfSlots::Update() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    if (Screen::width() == width_ && Screen::height() == height_ && camera->orthographicSize() == cameraSize_) return;
    width_ = Screen::width();
    height_ = Screen::height();
    cameraSize_ = camera->orthographicSize();
    PlaceAll();
}

void ClearOfSlots::PlaceAll() {
    std::vector<Rect> taken;
    for (Part& part : parts) {
        RectTransform* rect = part.rect.Get();
        if (!rect || part.spots.empty()) continue;
        float whole = slotRadius * Camera::main()->pixelsPerUnit();
        float finger = std::min(whole, kMinTouchUnits / 2 * rect->ParentFrame().unit.y);
        auto clearBy = [&](float reach) {
            return std::ranges::find_if(part.spots, [&](const Spot& spot) {
                MoveTo(*rect, spot);
                return Clear(Footprint(*rect), taken, reach);
            });
        };
        auto spot = clearBy(whole);
        if (spot == part.spots.end()) spot = clearBy(finger);
        MoveTo(*rect, spot != part.spots.end() ? *spot : part.spots.front());
        taken.push_back(Footprint(*rect));
    }
}

// `reach`: pixels around each slot's middle that must stay free.
bool ClearOfSlots::Clear(const Rect& area, const std::vector<Rect>& taken, float reach) const {
    if (area.min.x < 0 || area.min.y < 0 || area.max.x > static_cast<float>(width_) || area.max.y > static_cast<float>(height_)) return false;
    if (std::ranges::any_of(taken, [&](const Rect& r) { return !area.Intersect(r).Empty(); })) return false;
    const Camera* camera = Camera::main();
    return std::ranges::none_of(slots, [&](const ObjectRef& slot) {
        const GameObject* marker = slot.Get();
        return marker && CoversCircle(area, camera->WorldToScreenPoint(marker->transform().position()), reach);
    });
}

}  // namespace holdout
