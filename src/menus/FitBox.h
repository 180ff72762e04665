#pragma once
// Keeps a dialog box whole on screens of any shape. Where the screen is wider than the one the
// box was laid out for, the box and its wide parts (a list, its scroll bar) grow by the extra
// width; where the screen is too low for the box and what reaches out of it (a title ribbon),
// the box shrinks until it fits. On the screen it was laid out for it stays as it was built.

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/ObjectRef.h"
#include "platform/core/Vec2.h"

namespace holdout {

class RectTransform;

class FitBox final : public Component {
public:
    void Update() override;

    Vec2 baseSize;        // the box as built, in canvas units
    float sideRoom = 0;   // how much of the width the box leaves free beside it, at least
    float above = 0;      // how far the box reaches above its centre, what sits on it included
    float below = 0;      // and below it
    float edgeGap = 5;    // kept free at the top and bottom of the screen
    std::vector<Ref<RectTransform>> widened;  // grow by as much as the box

private:
    float grown_ = 0;  // the width the widened parts have been given so far
};

}  // namespace holdout
