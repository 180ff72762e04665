#pragma once
// A pressable widget: click (down and up on it), pointer-down, pointer-up, and drag and drop
// events. A drag only stays with the button when something listens to its drag events; otherwise
// it goes on to the parent (a scrolling list). Nothing fires while it is not interactable.

#include "platform/core/Event.h"
#include "platform/input/PointerHandlers.h"
#include "platform/ui/Selectable.h"

namespace holdout {

class Button final : public Selectable,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public DropHandler {
public:
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDrop(PointerEventData& data) override;
    bool wantsDrag() const override;
    bool wantsDrop() const override { return !onDrop.Empty(); }

    // Clicks as if pressed, when interactable (keyboard, tests).
    void Press();

    Event<> onClick;
    Event<const PointerEventData&> onPointerDown;
    Event<const PointerEventData&> onPointerUp;
    Event<const PointerEventData&> onBeginDrag;
    Event<const PointerEventData&> onDrag;
    Event<const PointerEventData&> onEndDrag;
    Event<const PointerEventData&> onDrop;
};

}  // namespace holdout
