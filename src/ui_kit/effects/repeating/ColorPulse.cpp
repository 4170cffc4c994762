/*
 * Activate puts one shared material on the node, and on its children if asked; OnFrame then pulses
 * that material's values, which changes all its users at once. OnDestroy takes it off again.
 */
#include "ui_kit/effects/repeating/ColorPulse.h"

#include "core/views/ViewUtilities.h"
#include "ui_kit/effects/repeating/PulseWave.h"

namespace velmora {

REGISTER_COMPONENT(ColorPulse);

void ColorPulse::Activate(bool includeChildren) {
    // A repeated call keeps the material, and with it the pulse.
    if (!material) material = std::make_shared<Material>();
    shouldApplyToChildren = includeChildren;
    Utilities::ChangeMaterialTo(node, material, includeChildren);
}

void ColorPulse::OnStarted() {
    if (imgToApply) Activate(shouldApplyToChildren);
}

void ColorPulse::OnFrame() {
    if (!material) return;
    // Advanced once per frame for all three values, which keeps them in step. At a speed of 2, a
    // full cycle takes one second.
    const float pong = AdvancePulseWave(t, speed);
    if (pulseBrightness) material->brightness = Lerp(brightnessBottomRange, brightnessTopRange, pong);
    if (pulseSaturation) material->saturation = Lerp(saturationBottomRange, saturationTopRange, pong);
    if (pulseContrast) material->contrast = Lerp(contastBottomRange, contastTopRange, pong);
}

void ColorPulse::OnDestroy() {
    if (material) Utilities::ChangeMaterialTo(node, nullptr, shouldApplyToChildren);
}

} // namespace velmora
