/*
 * Builds the box's world shape anew per call: size 2 at world scale 3 gives half extent 3.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/core/Transform.h"

namespace holdout {

Shape2D BoxCollider2D::WorldShape() const {
    Vec2 scale = transform().lossyScale();
    Vec2 half{size_.x * scale.x * 0.5f, size_.y * scale.y * 0.5f};
    return Shape2D::Box(WorldCenter(), half, transform().rotation());
}

}  // namespace holdout
