/*
 * A small value type with arithmetic, length and stepping helpers; apart from the compound
 * assignments, its operations leave their operands alone and return a new value.
 */
#pragma once
// 2D vector in world units (or pixels for screen space).

#include <cmath>

namespace holdout {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    // Compares the floats exactly, without tolerance.
    constexpr bool operator==(const Vec2&) const = default;

    constexpr float Dot(Vec2 o) const { return x * o.x + y * o.y; }
    constexpr float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    // A length of 1e-6 or less gives the zero vector instead of a division by almost nothing, so
    // the result is not always of unit length.
    Vec2 Normalized() const {
        float len = Length();
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    // Steps from `from` towards `to` by at most `maxStep`, never overshooting.
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 d = to - from;
        float len = d.Length();
        // Returning `to` itself rather than a computed sum lets arrival be tested with ==.
        // Otherwise, from (0,0) to (3,4) with maxStep 2, the length is 5, the factor 0.4 and the
        // result about (1.2, 1.6).
        if (len <= maxStep || len < 1e-6f) return to;
        return from + d * (maxStep / len);
    }
    // `t` is not clamped, so values outside 0 to 1 extrapolate.
    static constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

}  // namespace holdout
