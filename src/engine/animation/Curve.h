#pragma once

#include <string_view>
#include <vector>

#include "engine/fields/PropertyTraits.h"

namespace velmora {

enum class Easing {
    Linear,
    Smooth,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutElastic,
    OutBounce,
};

/// Maps 0..1 (clamped) to a progress that starts at 0 and ends at 1. `Smooth` is 3t² − 2t³.
float Ease(Easing easing, float t);

/// A value over time: an easing from (0, 0) to (1, 1), or keys with tangents. Outside its range it keeps its end
/// values.
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };

    Curve(Easing easing = Easing::Linear) : easing(easing) {}
    /// In any order. Keys of one time make a jump.
    explicit Curve(std::vector<Key> unsortedKeys);

    float Evaluate(float time) const;
    /// None for an easing.
    const std::vector<Key>& Keys() const { return keys; }

private:
    Easing easing = Easing::Linear;
    std::vector<Key> keys;
};

/// An easing's name, or keys between spaces: "time:value", which is level there, or "time:value:inSlope:outSlope".
template <>
Curve PropertyTraits<Curve>::Parse(std::string_view text);

} // namespace velmora
