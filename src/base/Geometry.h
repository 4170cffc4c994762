#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace velmora {

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

/// A point, size or scale. y grows upward.
struct Vec2 {
    float x = 0;
    float y = 0;

    float& operator[](int axis) { return axis == 0 ? x : y; }
    float operator[](int axis) const { return axis == 0 ? x : y; }
    float Length() const { return std::hypot(x, y); }
    Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2{}; }

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    Vec2& operator*=(float factor) { return *this = *this * factor; }
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Limits a value to 0..1; NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// Blends numbers, points or colours. `t` is not clamped.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from * (1 - t) + to * t;
}

/// Where `value` lies between `from` (0) and `to` (1), clamped.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    bool operator==(const Insets&) const = default;
};

/// An upright rectangle, from its lower-left to its upper-right corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) / 2; }
    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }

    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    Rect Inset(const Insets& by) const { return {min + Vec2{by.left, by.bottom}, max - Vec2{by.right, by.top}}; }

    /// Lower-left, upper-left, upper-right, lower-right.
    std::array<Vec2, 4> Corners() const { return {min, Vec2{min.x, max.y}, max, Vec2{max.x, min.y}}; }

    bool operator==(const Rect&) const = default;
};

/// An affine map of the plane: where the two unit vectors and the origin go.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    Vec2 Apply(Vec2 point) const { return ApplyToVector(point) + origin; }
    Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The smallest upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const {
        Rect bounds{Apply(rect.min), Apply(rect.min)};
        for (const Vec2 corner : rect.Corners()) bounds = bounds.Union({Apply(corner), Apply(corner)});
        return bounds;
    }

    /// A map that flattens the plane has no inverse; it gives the one that sends every point to the origin.
    Transform Inverse() const {
        const float determinant = Determinant();
        if (std::abs(determinant) < 1e-12f) return {{}, {}, {}};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.ApplyToVector(origin);
        return inverse;
    }

    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const {
        return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
    }
    bool operator==(const Transform&) const = default;
};

} // namespace velmora
