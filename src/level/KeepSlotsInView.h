#pragma once
// Moves the level's camera up or down, once it is fitted to the screen, just far enough that
// every slot lies whole inside the screen. On screens wider than 2:1 the camera comes closer and
// the rows of slots nearest the field's top or bottom edge would otherwise be cut off.

#include <span>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec2.h"

namespace holdout {

class KeepSlotsInView final : public Component {
public:
    void Start() override;

    std::vector<Vec2> slots;  // the slots' middles, world units
    float slotRadius = 0;
};

// The camera height that keeps every slot (middle and radius) inside a view `halfHeight` world
// units each way, as near the field's middle (0) as that allows; the middle of the slots' span
// where no height keeps all of them.
float SlotsInViewY(std::span<const Vec2> slots, float slotRadius, float halfHeight);

}  // namespace holdout
