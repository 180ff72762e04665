#pragma once
// Hit testing of the UI: the topmost active, raycast-enabled graphic under a screen point, in
// drawing order, inside its masks.

#include "platform/input/PointerRaycaster.h"

namespace holdout {

// A finger needs 48 dp. On the 6-inch 2340 x 1080 phone the layout is made for, a dp is 2.68
// pixels and a canvas unit 1.66, so 48 dp are 77.8 units (80 leave the edge pixels to rounding);
// the canvas scales with the screen, so the size holds on the phones of that class.
inline constexpr float kMinTouchUnits = 80;

class UiRaycaster final : public PointerRaycaster {
public:
    GameObject* Raycast(Vec2 screen) override;
    bool isUi() const override { return true; }
};

}  // namespace holdout
