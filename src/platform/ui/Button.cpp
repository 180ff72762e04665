/*
 * Passes pointer events on to listeners, gated by interactable().
 */
#include "platform/ui/Button.h"

namespace holdout {

void Button::OnPointerDown(PointerEventData& data) {
    if (!interactable()) return;
    SetPressed(true);
    onPointerDown(data);
}

void Button::OnPointerUp(PointerEventData& data) {
    // Runs even when the button was disabled while held, so it cannot stay shown as pressed.
    SetPressed(false);
    if (interactable()) onPointerUp(data);
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    // Clicks and direct calls share this check, so neither fires on an inactive object.
    if (interactable() && isActiveAndEnabled()) onClick();
}

void Button::OnBeginDrag(PointerEventData& data) {
    if (interactable()) onBeginDrag(data);
}

void Button::OnDrag(PointerEventData& data) {
    if (interactable()) onDrag(data);
}

void Button::OnEndDrag(PointerEventData& data) {
    if (interactable()) onEndDrag(data);
}

void Button::OnDrop(PointerEventData& data) {
    if (interactable()) onDrop(data);
}

// onDrop is left out: receiving a drop does not make a button draggable.
bool Button::wantsDrag() const { return !onBeginDrag.Empty() || !onDrag.Empty() || !onEndDrag.Empty(); }

}  // namespace holdout
