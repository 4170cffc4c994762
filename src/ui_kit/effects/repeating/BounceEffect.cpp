/*
 * Simulates a hop in height and velocity, reversing and weakening the velocity at each landing
 * until the node rests. If ContinuousBounce is set, a new jump follows after reBounceTime.
 */
#include "ui_kit/effects/repeating/BounceEffect.h"

#include "engine/scene/Screen.h"

namespace velmora {

REGISTER_COMPONENT(BounceEffect);

void BounceEffect::OnFrame() {
    // On the ground, a speed of 0.1 counts as rest, since 0.01 is below 0.0125.
    if (height > 0 || velocity * velocity > sleepThreshold) return Fly();
    if (!ContinuousBounce) return;
    timeout += Time::Delta();
    if (timeout < reBounceTime) return;
    timeout = 0;
    StartJump();
}

void BounceEffect::Fly() {
    velocity += gravity * Time::Delta();
    const float unitsPerWorldUnit = Screen::CanvasSize().y / Screen::kWorldHeight;
    const float former = height;
    height = std::max(0.0f, height + velocity * Time::Delta() * unitsPerWorldUnit);
    // Only the change in height is added, so the resting position need not be stored.
    node->SetAnchoredPosition(node->AnchoredPosition() + Vec2{0, height - former});
    // A hop that is too weak to leave the ground is the last.
    if (height <= 0 && velocity < 0) velocity = former > 0 ? velocity * -bounceCooef : 0;
}

} // namespace velmora
