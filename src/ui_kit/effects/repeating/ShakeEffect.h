#pragma once

#include "ui_kit/effects/repeating/RepeatingEffect.h"

namespace velmora {

/// Wiggles its node while `isPlaying`, to draw the eye. Stopped, it leaves the last angle.
class ShakeEffect : public RepeatingEffect {
public:
    ShakeEffect();

    void SetLerpRotation(float startRotationZ, float endRotationZ);
    void SetShakeEffectRates(float totalTime, float betweenTime, float currentRotationRate, float currentTimeRate);

    PROPERTY(bool, isPlaying, false);
    /// Swings between two angles, instead of reading angles from the curve.
    PROPERTY(bool, isLerpUsed, false);
    PROPERTY(float, rotationRate, 1);
    PROPERTY(float, timeRate, 1);

private:
    void OnCreate() override;
    void OnFrame() override;

    PROPERTY(Curve, keyFrames, {});
    PROPERTY(float, startLerpRotation, 30);
    PROPERTY(float, endLerpRotation, -30);
};

} // namespace velmora
