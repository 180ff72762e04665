#pragma once
// Something a UI object draws inside its rectangle. Graphics are drawn in hierarchy order, later
// over earlier; the topmost active one with `raycastTarget` under a pointer receives it.

#include "platform/core/Component.h"
#include "platform/render/Color.h"
#include "platform/ui/RectTransform.h"

namespace holdout {

class Renderer;

class Graphic : public Component {
public:
    // `frame` is this object's rectangle on screen and the pixels per canvas unit.
    virtual void Draw(Renderer& renderer, const RectFrame& frame) = 0;

    Color color = Color::White();
    bool raycastTarget = true;
    // Set by a Selectable to show its state (pressed, disabled); multiplies `color`.
    Color tint = Color::White();

protected:
    Color drawColor() const { return color * tint; }
};

}  // namespace holdout
