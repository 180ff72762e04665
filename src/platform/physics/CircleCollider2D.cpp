#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace holdout {

Shape2D CircleCollider2D::WorldShape() const {
    Vec2 scale = transform().lossyScale();
    return Shape2D::Circle(WorldCenter(), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace holdout
