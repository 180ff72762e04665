#pragma once
// Lets the pointer reach world objects: where no UI element is under the pointer, the collider
// under it (seen through the main camera) takes the press. The newest collider is the topmost.
// Colliders on layers outside the mask are passed through (triggers that only sense the world).

#include <cstdint>

#include "platform/input/PointerRaycaster.h"

namespace holdout {

class ColliderRaycaster final : public PointerRaycaster {
public:
    explicit ColliderRaycaster(std::uint32_t layerMask = ~0u) : layerMask_(layerMask) {}

    GameObject* Raycast(Vec2 screen) override;
    bool isUi() const override { return false; }

private:
    std::uint32_t layerMask_;
};

// Adds it to the engine's event system, after the UI raycaster.
void AddColliderRaycaster(class Engine& engine, std::uint32_t layerMask = ~0u);

}  // namespace holdout
