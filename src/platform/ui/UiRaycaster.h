#pragma once
// Hit testing of the UI: the topmost active, raycast-enabled graphic under a screen point, in
// drawing order, inside its masks.

#include "platform/input/PointerRaycaster.h"

namespace holdout {

class UiRaycaster final : public PointerRaycaster {
public:
    GameObject* Raycast(Vec2 screen) override;
    bool isUi() const override { return true; }
};

}  // namespace holdout
