/*
 * Hops its node under gravity, slower after each landing, until it rests. With `ContinuousBounce`
 * it jumps again after `reBounceTime` at rest.
 */
#include "ui_kit/effects/BounceEffect.h"

#include "engine/scene/Screen.h"

namespace velmora {

REGISTER_COMPONENT(BounceEffect);

void BounceEffect::OnFrame() {
    if (height > 0 || velocity * velocity > sleepThreshold) return Fly();
    if (!ContinuousBounce) return;
    timeout += Time::Delta();
    if (timeout < reBounceTime) return;
    timeout = 0;
    StartJump();
}

void BounceEffect::Fly() {
    const float pull = gravity * Time::Delta();
    if (height > 0) velocity += pull;
    const float unitsPerWorldUnit = Screen::CanvasSize().y / Screen::kWorldHeight;
    const float next = std::max(0.0f, height + velocity * Time::Delta() * unitsPerWorldUnit);
    // Moves by the difference in height, so a shift made by other code is kept.
    node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{0, next - std::exchange(height, next)});
    if (height > 0 || velocity > 0) return;
    // With a factor of 0.5, landing at -8 sends it up at 4.
    velocity *= -bounceCooef;
    // A hop that one frame's pull undoes would go on for ever.
    if (velocity < -pull) velocity = 0;
}

} // namespace velmora
