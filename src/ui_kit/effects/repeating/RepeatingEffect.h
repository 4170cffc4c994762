#pragma once

#include "engine/animation/Curve.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Base of the effects that run through a curve again and again, with a pause between.
class RepeatingEffect : public Component {
public:
    PROPERTY(float, TotalTime, 1);
    PROPERTY(float, BetweenTime, 0);
    PROPERTY(Curve, AnimationCurve, {});

protected:
    /// The curve's value in this frame; none during a pause.
    std::optional<float> Advance(float rate);

private:
    float currentTime = 0;
    float pauseTime = 0;
};

} // namespace velmora
