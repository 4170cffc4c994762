#pragma once

#include <cmath>

#include "base/Geometry.h"

namespace velmora {

/// Follows `target` as a critically damped spring would, most of the way in `smoothTime`. For numbers and points.
template <class T>
T SmoothDamp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float stiffness = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-stiffness * deltaTime);
    const T offset = current - target;
    const T drift = (velocity + offset * stiffness) * deltaTime;
    velocity = (velocity - drift * stiffness) * decay;
    return target + (offset + drift) * decay;
}

inline float MoveTowards(float current, float target, float longestStep) {
    return std::abs(target - current) <= longestStep ? target
                                                     : current + std::copysign(1.0f, target - current) * longestStep;
}

inline Vec2 MoveTowards(Vec2 current, Vec2 target, float longestStep) {
    return Distance(current, target) <= longestStep ? target : current + (target - current).Normalized() * longestStep;
}

/// The shortest turn from one angle to another, from −180 to 180 degrees.
inline float DeltaAngle(float from, float to) {
    return std::remainder(to - from, 360.0f);
}

/// Blends two angles along the shorter arc; `t` is clamped.
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

} // namespace velmora
