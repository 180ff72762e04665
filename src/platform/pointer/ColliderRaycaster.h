#pragma once
// Lets the pointer reach world objects: where no UI element is under the pointer, the collider
// under it (seen through the main camera) takes the press. The newest collider is the topmost.

#include "platform/input/PointerRaycaster.h"

namespace holdout {

class ColliderRaycaster final : public PointerRaycaster {
public:
    GameObject* Raycast(Vec2 screen) override;
    bool isUi() const override { return false; }
};

// Adds it to the engine's event system, after the UI raycaster.
void AddColliderRaycaster(class Engine& engine);

}  // namespace holdout
