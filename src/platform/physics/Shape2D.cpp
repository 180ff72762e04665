/*
 * Decides whether circles and rotated boxes overlap, hold a point or are met by a segment.
 * Overlaps tries the bounding circles first, then picks the exact test for the two kinds. Tests of
 * a box against a circle, point or segment move the other side into the box's own frame, where its
 * edges are axis-aligned. The box tests rely on axisX being a unit vector and halfExtents being
 * non-negative, as Box leaves them.
 */
#include "platform/physics/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace holdout {
namespace {

Vec2 AxisY(const Shape2D& box) { return {-box.axisX.y, box.axisX.x}; }

// The point in the box's own frame, relative to its centre.
Vec2 ToLocal(const Shape2D& box, Vec2 world) {
    Vec2 d = world - box.center;
    return {d.Dot(box.axisX), d.Dot(AxisY(box))};
}

bool CircleCircle(const Shape2D& a, const Shape2D& b) {
    float r = a.radius + b.radius;
    return (a.center - b.center).SqrLength() <= r * r;
}

bool CircleBox(const Shape2D& circle, const Shape2D& box) {
    Vec2 p = ToLocal(box, circle.center);
    // A centre inside the box clamps to itself, giving distance 0. std::clamp needs low <= high,
    // hence non-negative extents.
    Vec2 nearest{std::clamp(p.x, -box.halfExtents.x, box.halfExtents.x),
                 std::clamp(p.y, -box.halfExtents.y, box.halfExtents.y)};
    return (p - nearest).SqrLength() <= circle.radius * circle.radius;
}

float ProjectedRadius(const Shape2D& box, Vec2 axis) {
    // Half the length of the box's shadow on a unit axis: half extents (2, 1), unrotated, on a
    // 45-degree axis give about 2.12.
    return box.halfExtents.x * std::fabs(box.axisX.Dot(axis)) + box.halfExtents.y * std::fabs(AxisY(box).Dot(axis));
}

// Separating axes: the two boxes' own axes.
bool BoxBox(const Shape2D& a, const Shape2D& b) {
    Vec2 d = b.center - a.center;
    // One axis with a gap proves the boxes apart; opposite edges are parallel, so two axes per box
    // suffice.
    for (Vec2 axis : {a.axisX, AxisY(a), b.axisX, AxisY(b)})
        if (std::fabs(d.Dot(axis)) > ProjectedRadius(a, axis) + ProjectedRadius(b, axis)) return false;
    return true;
}

std::optional<float> SegmentCircle(const Shape2D& c, Vec2 origin, Vec2 dir, float maxDistance) {
    Vec2 m = origin - c.center;
    float cc = m.SqrLength() - c.radius * c.radius;
    if (cc <= 0) return 0.0f;
    float b = m.Dot(dir);
    // Solves t*t + 2*b*t + cc = 0 for unit dir. From (0, 0) along x to radius 1 at (5, 0): b = -5,
    // cc = 24, disc = 1, t = 4.
    float disc = b * b - cc;
    if (b > 0 || disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t > maxDistance) return std::nullopt;
    return t;
}

// Slabs in the box's own frame.
std::optional<float> SegmentBox(const Shape2D& box, Vec2 origin, Vec2 dir, float maxDistance) {
    Vec2 o = ToLocal(box, origin);
    Vec2 d{dir.Dot(box.axisX), dir.Dot(AxisY(box))};
    float enter = 0, leave = maxDistance;
    const float os[2] = {o.x, o.y}, ds[2] = {d.x, d.y}, hs[2] = {box.halfExtents.x, box.halfExtents.y};
    for (int i = 0; i < 2; ++i) {
        // Parallel to this slab, so dividing is meaningless: the start is between its sides for
        // good or never.
        if (std::fabs(ds[i]) < 1e-12f) {
            if (std::fabs(os[i]) > hs[i]) return std::nullopt;
            continue;
        }
        float t1 = (-hs[i] - os[i]) / ds[i], t2 = (hs[i] - os[i]) / ds[i];
        // A negative direction swaps t1 and t2, hence min and max.
        enter = std::max(enter, std::min(t1, t2));
        leave = std::min(leave, std::max(t1, t2));
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

}  // namespace

Shape2D Shape2D::Box(Vec2 center, Vec2 halfExtents, float rotationDegrees) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y)};
    s.radius = s.halfExtents.Length() * 1.0001f;  // a hair wide, so rounding never cuts off a corner
    if (rotationDegrees != 0) {
        float r = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
        s.axisX = {std::cos(r), std::sin(r)};
    }
    return s;
}

bool Shape2D::Contains(Vec2 point) const {
    if (kind == Kind::Circle) return (point - center).SqrLength() <= radius * radius;
    Vec2 p = ToLocal(*this, point);
    return std::fabs(p.x) <= halfExtents.x && std::fabs(p.y) <= halfExtents.y;
}

bool Overlaps(const Shape2D& a, const Shape2D& b) {
    if (!CircleCircle(a, b)) return false;  // the bounding circles already miss
    // For two circles the bounding test was already exact.
    if (a.kind == Shape2D::Kind::Circle) return b.kind == Shape2D::Kind::Circle || CircleBox(a, b);
    return b.kind == Shape2D::Kind::Circle ? CircleBox(b, a) : BoxBox(a, b);
}

std::optional<float> SegmentEntry(const Shape2D& shape, Vec2 origin, Vec2 dir, float maxDistance) {
    if (shape.kind == Shape2D::Kind::Circle) return SegmentCircle(shape, origin, dir, maxDistance);
    return SegmentBox(shape, origin, dir, maxDistance);
}

}  // namespace holdout
