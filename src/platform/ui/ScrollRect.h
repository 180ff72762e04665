#pragma once
// A scroll view: dragging moves `content` inside `viewport` (this object's rectangle unless set).
// Past the edges an elastic view stretches and springs back over `elasticity` seconds, a clamped
// one stops. Released with speed, the content glides on (inertia) and slows by
// `decelerationRate` per second. Normalised positions run from 0 (left, bottom) to 1.

#include "platform/core/Event.h"
#include "platform/core/ObjectRef.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component, public BeginDragHandler, public DragHandler, public EndDragHandler {
public:
    void LateUpdate() override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;

    void SetContent(RectTransform* rect) { content_.Reset(rect); }
    void SetViewport(RectTransform* rect) { viewport_.Reset(rect); }
    RectTransform* content() const { return content_.Get(); }

    float horizontalNormalizedPosition() const { return Normalized(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(0, value); }
    float verticalNormalizedPosition() const { return Normalized(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(1, value); }
    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }

    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;        // seconds to spring back
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vec2> onValueChanged;     // the normalised position after a move
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;

private:
    Rect ViewRect() const;
    // Pixels the content must move on each axis to be back inside the view after moving by `delta`.
    Vec2 Offset(Vec2 delta) const;
    void MoveContent(Vec2 pixels);
    float Normalized(int axis) const;
    void SetNormalized(int axis, float value);
    Vec2 Masked(Vec2 v) const { return {horizontal ? v.x : 0, vertical ? v.y : 0}; }

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool dragging_ = false;
    Vec2 pointerStart_;
    Vec2 contentStart_;  // content's screen min when the drag began
    Vec2 velocity_;      // pixels per second
    Vec2 springSpeed_;   // state of the spring-back damping
};

}  // namespace holdout
