#pragma once
// A collider's shape in world space: a circle, or a box that may be rotated. Shapes are closed
// sets: touching counts as overlapping, and a point on the edge is inside.

#include <cmath>
#include <cstdint>
#include <optional>

#include "platform/core/Vec2.h"
#include "platform/physics/Aabb.h"

namespace holdout {

struct Shape2D {
    enum class Kind : std::uint8_t { Circle, Box };

    Kind kind = Kind::Circle;
    Vec2 center;
    float radius = 0;   // a circle's radius; for a box, the radius of the circle around it
    Vec2 halfExtents;   // box only, along its own axes
    Vec2 axisX{1, 0};   // box only: the box's own x axis as a unit vector

    static Shape2D Circle(Vec2 center, float radius);
    static Shape2D Box(Vec2 center, Vec2 halfExtents, float rotationDegrees);

    Aabb Bounds() const;
    bool Contains(Vec2 point) const;
    bool operator==(const Shape2D&) const = default;
};

// Both run for every collider every step: kept here so that they inline.
inline Shape2D Shape2D::Circle(Vec2 center, float radius) {
    Shape2D s;
    s.center = center;
    s.radius = std::fabs(radius);
    return s;
}

inline Aabb Shape2D::Bounds() const {
    if (kind == Kind::Circle) return {center - Vec2{radius, radius}, center + Vec2{radius, radius}};
    float c = std::fabs(axisX.x), s = std::fabs(axisX.y);
    Vec2 e{halfExtents.x * c + halfExtents.y * s, halfExtents.x * s + halfExtents.y * c};
    return {center - e, center + e};
}

bool Overlaps(const Shape2D& a, const Shape2D& b);
// Distance along the unit direction `dir` at which a segment from `origin` first meets the
// shape, or nothing within `maxDistance`. A segment that starts inside meets it at 0.
std::optional<float> SegmentEntry(const Shape2D& shape, Vec2 origin, Vec2 dir, float maxDistance);

}  // namespace holdout
