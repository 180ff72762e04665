#pragma once
// A circle collider. The radius is in local units and scales with the larger of the object's
// two world scale factors.

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider2D.h"

namespace holdout {

class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}

    float radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        Changed();
    }

    Shape2D WorldShape() const override;
    // A radius in local units, in world units on `transform`.
    static float WorldRadius(const Transform& transform, float radius) {
        Vec2 scale = transform.lossyScale();
        return std::fabs(radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
    }

private:
    float radius_;
};

}  // namespace holdout
