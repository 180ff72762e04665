/*
 * Moves the content in screen pixels: a drag, the per-frame glide or spring-back and a set
 * normalised position all end in MoveContent, which raises onValueChanged. Offset tells how far a
 * planned move would leave the content outside the view, and OnDrag and LateUpdate correct their
 * moves with it. OnBeginDrag has to come first, since OnDrag measures from the start points it
 * records. While a drag lasts LateUpdate does nothing; afterwards it spends the speed the drag
 * left in velocity_.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace holdout {
namespace {

float Axis(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float& Axis(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// How far an elastic view lets content past its edge for an overshoot of `over` pixels.
float RubberDelta(float over, float viewSize) {
    // Grows ever more slowly and stays below viewSize: 100 pixels over in a 500 pixel view give (1
    // - 1 / 1.11) * 500, about 50.
    return (1 - 1 / (std::abs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// Critically damped approach of `current` to `target` over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float out = target + (change + temp) * e;
    // A step that would pass the target ends exactly on it with no speed left, so the spring does
    // not swing out on the other side.
    if ((target - current > 0) == (out > target)) {
        out = target;
        speed = 0;
    }
    return out;
}

}  // namespace

Rect ScrollRect::ViewRect() const {
    const RectTransform* view = viewport_.Get();
    if (!view) view = gameObject().GetComponent<RectTransform>();
    return view ? view->ScreenRect() : Rect{};
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    const RectTransform* c = content_.Get();
    if (!c || movementType == MovementType::Unrestricted) return {};
    Rect view = ViewRect();
    Rect content = c->ScreenRect();
    Vec2 offset;
    for (int axis = 0; axis < 2; ++axis) {
        // An axis that does not scroll keeps an offset of 0.
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float lo = Axis(content.min, axis) + Axis(delta, axis);
        float hi = Axis(content.max, axis) + Axis(delta, axis);
        // Content smaller than the view counts as view-sized, growing away from its pivot.
        float excess = Axis(view.size(), axis) - (hi - lo);
        // A content of 300 in a view of 500 with pivot 1 has an excess of 200: lo drops by 200 and
        // hi stays, so its upper edge is the one held to the view.
        if (excess > 0) {
            lo -= excess * Axis(c->pivot, axis);
            hi = lo + Axis(view.size(), axis);
        }
        // The content has to cover the view. With the view at 0..500, content at 20..820 needs -20
        // and content at -400..400 needs +100; the thousandth of a pixel absorbs rounding.
        float toMin = Axis(view.min, axis) - lo;
        float toMax = Axis(view.max, axis) - hi;
        if (toMin < -0.001f) {
            Axis(offset, axis) = toMin;
        } else if (toMax > 0.001f) {
            Axis(offset, axis) = toMax;
        }
    }
    return offset;
}

void ScrollRect::MoveContent(Vec2 pixels) {
    RectTransform* c = content_.Get();
    // A zero move returns before the event, so a view at rest does not notify its listeners every
    // frame.
    if (!c || (pixels.x == 0 && pixels.y == 0)) return;
    Vec2 unit = c->ParentFrame().unit;
    c->anchoredPosition += Vec2{pixels.x / unit.x, pixels.y / unit.y};
    onValueChanged({Normalized(0), Normalized(1)});
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!content_) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = data.position;
    contentStart_ = content_->ScreenRect().min;
    onBeginDrag(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!dragging_ || !content_) return;
    Vec2 current = content_->ScreenRect().min;
    // Measured from the start of the drag, not from the last event, so the shortening done by the
    // rubber band does not add up.
    Vec2 wanted = contentStart_ + Masked(data.position - pointerStart_);
    Vec2 offset = Offset(wanted - current);
    Vec2 target = wanted + offset;
    if (movementType == MovementType::Elastic) {
        Rect view = ViewRect();
        // target is already back at the edge; this gives part of the overshoot back. An offset of
        // -100 in a 500 pixel view leaves the content about 50 pixels past the edge.
        if (offset.x != 0) target.x -= RubberDelta(offset.x, view.width());
        if (offset.y != 0) target.y -= RubberDelta(offset.y, view.height());
    }
    MoveContent(target - current);
    float dt = Time::unscaledDeltaTime();
    // Blends in the speed the content really moved at, after any edge correction: a 0.02 s frame
    // counts for a fifth, one of 0.1 s or more replaces the old speed.
    if (dt > 0) velocity_ = Vec2::Lerp(velocity_, (content_->ScreenRect().min - current) / dt, std::min(1.0f, dt * 10));
    onDrag(data);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    dragging_ = false;
    onEndDrag(data);
}

void ScrollRect::LateUpdate() {
    if (!content_ || dragging_) return;
    float dt = Time::unscaledDeltaTime();
    if (dt <= 0) return;
    Vec2 offset = Offset({});
    Vec2 move;
    for (int axis = 0; axis < 2; ++axis) {
        float& v = Axis(velocity_, axis);
        float off = Axis(offset, axis);
        if (movementType == MovementType::Elastic && off != 0) {
            float& s = Axis(springSpeed_, axis);
            // Damping from 0 towards the offset yields this frame's share of the way back;
            // springSpeed_ carries the speed over to the next frame.
            Axis(move, axis) = SmoothDamp(0, off, s, elasticity, dt);
            v = 0;
        } else if (inertia && v != 0) {
            // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135,
            // 100 pixels per second are 13.5 a second later. Below 1 the glide stops.
            v *= std::pow(decelerationRate, dt);
            if (std::abs(v) < 1) v = 0;
            Axis(move, axis) = v * dt;
        } else {
            v = 0;
        }
    }
    // Adding what the glide would overshoot cuts the move so that it ends on the edge.
    if (movementType == MovementType::Clamped) move += Offset(move);
    MoveContent(Masked(move));
}

float ScrollRect::Normalized(int axis) const {
    const RectTransform* c = content_.Get();
    if (!c) return 0;
    Rect view = ViewRect();
    Rect content = c->ScreenRect();
    float room = Axis(content.size(), axis) - Axis(view.size(), axis);
    // Without room to scroll there is nothing to divide by, so the answer is just one end or the
    // other.
    if (room <= 0) return Axis(view.min, axis) > Axis(content.min, axis) ? 1.0f : 0.0f;
    return (Axis(view.min, axis) - Axis(content.min, axis)) / room;
}

void ScrollRect::SetNormalized(int axis, float value) {
    const RectTransform* c = content_.Get();
    if (!c) return;
    Rect view = ViewRect();
    Rect content = c->ScreenRect();
    float room = Axis(content.size(), axis) - Axis(view.size(), axis);
    // Normalized solved for the content's min: with a room of 300, a value of 0.25 puts it 75
    // pixels below the view's min.
    float wantedMin = Axis(view.min, axis) - value * room;
    Vec2 delta;
    Axis(delta, axis) = wantedMin - Axis(content.min, axis);
    MoveContent(delta);
}

}  // namespace holdout
