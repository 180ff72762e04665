/*
 * Derives the target's tint from two flags, with disabled winning over pressed. A colour field
 * changed from outside shows at the next ApplyLook.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"

namespace holdout {

void Selectable::Awake() {
    if (!target_) target_.Reset(gameObject().GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    // A press from before the widget was disabled must not show when it returns.
    pressed_ = false;
    ApplyLook();
}

void Selectable::SetInteractable(bool on) {
    interactable_ = on;
    if (!on) pressed_ = false;
    ApplyLook();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    target_.Reset(graphic);
    ApplyLook();
}

void Selectable::SetPressed(bool pressed) {
    pressed_ = pressed && interactable_;
    ApplyLook();
}

void Selectable::ApplyLook() {
    Graphic* target = target_.Get();
    if (!target) return;
    target->tint = !interactable_ ? disabledColor : pressed_ ? pressedColor : normalColor;
}

}  // namespace holdout
