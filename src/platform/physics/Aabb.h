#pragma once
// Axis-aligned bounds in world units; the grids file colliders by them.

#include <algorithm>

#include "platform/core/Vec2.h"

namespace holdout {

struct Aabb {
    Vec2 min;
    Vec2 max;

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    // Grown (or, for a negative amount, shrunk) on every side; a shrink never inverts it.
    Aabb Expanded(float amount) const {
        Vec2 c = (min + max) * 0.5f;
        Vec2 h{std::max(0.0f, (max.x - min.x) * 0.5f + amount), std::max(0.0f, (max.y - min.y) * 0.5f + amount)};
        return {c - h, c + h};
    }
    float MaxHalfExtent() const { return std::max(max.x - min.x, max.y - min.y) * 0.5f; }
};

}  // namespace holdout
