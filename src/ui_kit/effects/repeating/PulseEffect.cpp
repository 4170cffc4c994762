/*
 * Sets the node's scale to the value that Advance reads from the curve, and leaves it alone during
 * a pause.
 */
#include "ui_kit/effects/repeating/PulseEffect.h"

namespace velmora {

REGISTER_COMPONENT(PulseEffect);

PulseEffect::PulseEffect() {
    // One run grows the node from scale 0 to 2.
    AnimationCurve = Curve({{0, 0, 2, 2}, {1, 2, 2, 2}});
}

void PulseEffect::SetPulsing(bool isPulsing) {
    SetEnabled(isPulsing);
    if (!isPulsing) node->SetScale(1);
}

void PulseEffect::OnFrame() {
    if (const std::optional<float> scale = Advance(1)) node->SetScale(*scale);
}

} // namespace velmora
