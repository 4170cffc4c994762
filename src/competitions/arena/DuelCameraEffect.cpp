/*
 * Plays the camera flash clip on request and leaves the timing of the shutter sound to the clip,
 * whose "Shutter" event triggers it.
 */
#include "competitions/arena/DuelCameraEffect.h"

#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(DuelCameraEffect);

void DuelCameraEffect::OnCreate() {
    animator->On("Shutter", this, &DuelCameraEffect::OnAnimationCameraShutter);
}

void DuelCameraEffect::Play() {
    animator->SetEnabled(true);
    animator->Play("CameraEffect");
}

void DuelCameraEffect::OnAnimationCameraShutter() {
    SoundManager::instance->PlayOneShot(audioCameraShutter);
}

} // namespace velmora
