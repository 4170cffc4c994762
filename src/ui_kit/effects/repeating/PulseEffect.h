#pragma once

#include "ui_kit/effects/repeating/RepeatingEffect.h"

namespace velmora {

/// Scales its node by its curve for as long as it is enabled. Disabled, it leaves the last scale.
class PulseEffect : public RepeatingEffect {
public:
    PulseEffect();

    /// Switches it on, or off and back to scale 1.
    void SetPulsing(bool isPulsing);

private:
    void OnFrame() override;
};

} // namespace velmora
