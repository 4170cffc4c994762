#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Makes its node jump and bounce to rest each time it is enabled. Speeds are in world units.
class BounceEffect : public Component {
public:
    void StartJump() { velocity = JumpHeight; }

    PROPERTY(float, JumpHeight, 3);
    PROPERTY(bool, ContinuousBounce, false);

private:
    void OnEnable() override { StartJump(); }
    void OnFrame() override;

    void Fly();

    PROPERTY(float, sleepThreshold, 0.0125f);
    PROPERTY(float, bounceCooef, 0.6f);
    PROPERTY(float, gravity, -9.8f);
    PROPERTY(float, reBounceTime, 1);
    float velocity = 0;
    /// Above where it rests, in its parent's units.
    float height = 0;
    float timeout = 0;
};

} // namespace velmora
