/*
 * Builds one sequence of scale tweens that returns to the scale the node has at the call: from (1,
 * 1) to (0.9, 1.1), then (1.1, 0.9), then back.
 */
#include "ui_kit/animators/Wiggle.h"

namespace velmora {

void Wiggle(Transitions& transitions, Ref<Node> mover, float duration, bool startWithZeroScale, Action onFinish) {
    constexpr Vec2 kStretch{-0.1f, 0.1f};
    const Vec2 scale = mover->Scale();
    transitions.SequenceBegin();
    // Adds to `duration`: 1.5 seconds become 1.6.
    if (startWithZeroScale) transitions.ScaleTransform(mover, {0, 0}, scale, duration / 15).Step();
    transitions.ScaleTransform(mover, scale, scale + kStretch, duration / 3);
    transitions.Step().ScaleTransform(mover, scale + kStretch, scale - kStretch, duration / 3);
    transitions.Step().ScaleTransform(mover, scale - kStretch, scale, duration / 3, std::move(onFinish)).SequenceEnd();
}

} // namespace velmora
