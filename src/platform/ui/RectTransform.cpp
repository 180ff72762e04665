/*
 * Turns anchors, offsets and scale into pixel rectangles by asking up the parent chain. A frame
 * carries both a rectangle and the pixels per unit, so each scale multiplies into everything
 * below. No frame is stored, so each call to Frame walks the chain again.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace holdout {
namespace {

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

Rect ScreenBounds() {
    return {{0, 0}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

}  // namespace

RectFrame RootFrame(const GameObject& object) {
    if (const Canvas* canvas = object.GetComponent<Canvas>()) {
        float s = canvas->scaleFactor();
        return {ScreenBounds(), {s, s}};
    }
    return {ScreenBounds(), {1, 1}};
}

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    anchoredPosition = {};
    sizeDelta = {};
}

Vec2 RectTransform::scale() const { return transform().localScale(); }
void RectTransform::SetScale(Vec2 s) { transform().SetLocalScale(s); }

RectFrame RectTransform::ParentFrame() const {
    const Transform* parent = transform().parent();
    if (!parent) return RootFrame(gameObject());
    if (const auto* rt = parent->gameObject().GetComponent<RectTransform>()) return rt->Frame();
    // A parent without a RectTransform ends the walk, and its own parents are not consulted.
    return RootFrame(parent->gameObject());
}

RectFrame RectTransform::Frame() const {
    // A root canvas covers the screen whatever its own numbers say.
    if (!transform().parent() && gameObject().GetComponent<Canvas>()) return RootFrame(gameObject());
    return FrameIn(ParentFrame());
}

RectFrame RectTransform::FrameIn(const RectFrame& parent) const {
    if (!transform().parent() && gameObject().GetComponent<Canvas>()) return RootFrame(gameObject());
    Vec2 s = scale();
    Vec2 lo = parent.rect.min + Mul(anchorMin, parent.rect.size());
    Vec2 hi = parent.rect.min + Mul(anchorMax, parent.rect.size());
    // With a parent from 0 to 800 at 2 pixels per unit, both anchors at 0.5, sizeDelta 100 and
    // scale 1, the size is 200. An anchoredPosition of 10 puts a centred pivot at 420 and the
    // rectangle at 320 to 520.
    Vec2 size = Mul((hi - lo) + Mul(sizeDelta, parent.unit), s);
    Vec2 at = lo + Mul(hi - lo, pivot) + Mul(anchoredPosition, parent.unit);
    Rect rect{at - Mul(size, pivot), at + Mul(size, Vec2{1, 1} - pivot)};
    return {rect, Mul(parent.unit, s)};
}

Vec2 RectTransform::size() const {
    RectFrame parent = ParentFrame();
    // The stretch is in pixels and must be divided by the unit before sizeDelta is added: 800 / 2
    // - 20 = 380.
    Vec2 stretch = Mul(anchorMax - anchorMin, parent.rect.size());
    return Vec2{stretch.x / parent.unit.x, stretch.y / parent.unit.y} + sizeDelta;
}

}  // namespace holdout
