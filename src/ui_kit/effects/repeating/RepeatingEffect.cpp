/*
 * Reads the curve before moving the clock, so that every run shows its first value; a finished run
 * sets the pause.
 */
#include "ui_kit/effects/repeating/RepeatingEffect.h"

namespace velmora {

std::optional<float> RepeatingEffect::Advance(float rate) {
    if (pauseTime > 0) {
        // The pause ignores rate, which speeds up only the curve.
        pauseTime -= Time::Delta();
        return {};
    }
    const float value = AnimationCurve.Evaluate(Clamp01(currentTime / TotalTime));
    currentTime += Time::Delta() * rate;
    if (currentTime >= TotalTime) {
        currentTime = 0;
        pauseTime = BetweenTime;
    }
    return value;
}

} // namespace velmora
