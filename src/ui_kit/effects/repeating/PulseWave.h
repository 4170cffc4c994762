#pragma once

#include <cmath>

#include "engine/time/Time.h"

namespace velmora {

/// Moves `t` on by this frame, and returns a triangle wave of it: 0 at 0, 1 at 1, 0 at 2.
inline float AdvancePulseWave(float& t, float speed) {
    t = std::fmod(t + Time::Delta() * speed, 2.0f);
    return 1 - std::abs(t - 1);
}

} // namespace velmora
