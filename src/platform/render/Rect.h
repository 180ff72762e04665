/*
 * Stores a rectangle as two corners and derives size, centre and overlap from them.
 */
#pragma once
// An axis-aligned rectangle; on screen in pixels from the bottom-left corner, y up.

#include <algorithm>

#include "platform/core/Vec2.h"

namespace holdout {

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect FromSize(Vec2 origin, Vec2 size) { return {origin, origin + size}; }
    constexpr Vec2 size() const { return max - min; }
    constexpr float width() const { return max.x - min.x; }
    constexpr float height() const { return max.y - min.y; }
    constexpr Vec2 centre() const { return (min + max) * 0.5f; }
    // All edges count as inside, so a point on the border shared by two rectangles is in both.
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    Rect Intersect(const Rect& o) const {
        // Rectangles that do not meet give an inverted result, such as x from 5 to 2, which
        // Empty() reports as true.
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace holdout
