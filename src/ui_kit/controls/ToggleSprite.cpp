/*
 * Flips between two sprites on a tap. The state and picture change first, then the `onClick`
 * listeners run, and the sound comes last.
 */
#include "ui_kit/controls/ToggleSprite.h"

#include "core/ports/SoundPort.h"

namespace velmora {

REGISTER_COMPONENT(ToggleSprite);

void ToggleSprite::SetIsOn(bool value) {
    isOn = value;
    if (!target) target = node->Get<Image>();
    target->SetSprite(isOn ? onSprite : offSprite);
}

void ToggleSprite::OnPointerClick(const Pointer&) {
    SetIsOn(!isOn);
    onClick();
    if (PlaySound) CustomSound.empty() ? Ports::sound->PlayTap() : Ports::sound->PlayOneShot("Sounds/" + CustomSound);
}

} // namespace velmora
