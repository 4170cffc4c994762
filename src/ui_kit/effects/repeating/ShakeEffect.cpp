/*
 * Turns the node by a curve that RepeatingEffect replays with pauses. The value, times
 * rotationRate, is either the angle itself or the share of the way between two set angles.
 * OnCreate picks the curve that suits the mode.
 */
#include "ui_kit/effects/repeating/ShakeEffect.h"

#include "engine/animation/Motion.h"

namespace velmora {

REGISTER_COMPONENT(ShakeEffect);

ShakeEffect::ShakeEffect() {
    TotalTime = 0.6f;
    // Angles in degrees over the share of the run: the first peak of 20 comes at 0.2 * 0.6 = 0.12
    // seconds.
    AnimationCurve = Curve({{0, 0}, {0.2f, 20}, {0.4f, -15}, {0.6f, 10}, {0.8f, -5}, {1, 0}});
}

void ShakeEffect::OnCreate() {
    // Key frames win over the lerp curve. The choice is made once, so setting isLerpUsed later
    // does not change the curve.
    if (!keyFrames.Keys().empty()) {
        AnimationCurve = keyFrames;
    } else if (isLerpUsed) {
        AnimationCurve = Curve({{0, 0}, {0.5f, 1}, {1, 0}});
    }
}

void ShakeEffect::SetLerpRotation(float startRotationZ, float endRotationZ) {
    startLerpRotation = startRotationZ;
    endLerpRotation = endRotationZ;
}

void ShakeEffect::SetShakeEffectRates(float totalTime, float betweenTime, float currentRotationRate,
                                      float currentTimeRate) {
    TotalTime = totalTime;
    BetweenTime = betweenTime;
    rotationRate = currentRotationRate;
    timeRate = currentTimeRate;
}

void ShakeEffect::OnFrame() {
    // While stopped the clock stands still, so playing again resumes in mid-curve.
    const std::optional<float> value = isPlaying ? Advance(timeRate) : std::nullopt;
    if (!value) return;
    const float amount = *value * rotationRate;
    // Between 30 and -30, an amount of 0.5 gives 0 degrees.
    node->SetCanvasRotation(isLerpUsed ? LerpAngle(startLerpRotation, endLerpRotation, amount) : amount);
}

} // namespace velmora
