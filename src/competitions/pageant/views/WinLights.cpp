/*
 * Swings three beams of light in and out by fading and rotating them together over the same
 * duration. isShown makes a repeated Show or Hide do nothing, and Lights pairs the beams with
 * their angles, so that SwingOut can run the path of SwingIn backwards: the left beam goes from 70
 * to 20 degrees and back by default.
 */
#include "competitions/pageant/views/WinLights.h"

namespace velmora {

REGISTER_COMPONENT(WinLights);

void WinLights::OnCreate() {
    // Beams that were shown before this call stay on.
    if (isShown) return;
    for (const LightParams& light : Lights()) light.imgLight->SetActive(false);
    if (particles) particles->SetActive(false);
}

std::array<WinLights::LightParams, 3> WinLights::Lights() const {
    return {LightParams{lightLeft, leftStart, leftEnd}, LightParams{lightMid, midStart, midEnd},
            LightParams{lightRight, rightStart, rightEnd}};
}

void WinLights::Show() {
    if (isShown) return;
    isShown = true;
    for (const LightParams& light : Lights()) SwingIn(light);
    if (particles) particles->SetActive(true);
}

void WinLights::Hide() {
    if (!isShown) return;
    isShown = false;
    for (const LightParams& light : Lights()) SwingOut(light);
    if (particles) particles->SetActive(false);
}

void WinLights::SwingIn(const LightParams& light) {
    light.imgLight->SetActive(true);
    transitions.FadeGraphic(light.imgLight, 0, kAlpha, duration);
    transitions.RotateTransformLocal(light.imgLight->node, light.vectorStart, light.vectorEnd, duration);
}

void WinLights::SwingOut(const LightParams& light) {
    transitions.FadeGraphic(light.imgLight, kAlpha, 0, duration);
    // The callback keeps its own reference and tests it, as the rotation ends later than this
    // call. Switching the beam off now would cut the fade short.
    Ref<Image> image = light.imgLight;
    transitions.RotateTransformLocal(light.imgLight->node, light.vectorEnd, light.vectorStart, duration,
                                     {this, [image] {
                                          if (image) image->SetActive(false);
                                      }});
}

} // namespace velmora
