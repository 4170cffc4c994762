/*
 * Plays the pictures that fly to the boyfriend or his thought bubble, and the bursts where they
 * land. A flight is one particle with a target; its arrival starts a burst there and then runs the
 * follow-up it was given. Started effects are kept in `currentAnimations` and their settings in
 * nodes below `flights`, so that `Stop` can clear them together, also when the component is
 * disabled.
 */
#include "home/boyfriend/actions/BonusTransitions.h"

#include "core/pictures/IconsManager.h"
#include "home/boyfriend/records/BoyfriendActionData.h"
#include "shell/SoundManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

constexpr int kBurstParticles = 7;

} // namespace

REGISTER_COMPONENT(BonusTransitions);

void BonusTransitions::OnCreate() {
    // The burst waits for the animator's event, so `GiftAnimation` only has to set the trigger.
    animator->onEvent.Connect(this, [this](auto&&) { StartParticleAnimation(imgGift->WorldPosition(), spriteHearts); });
}

void BonusTransitions::OnDisable() {
    Stop();
}

void BonusTransitions::Stop() {
    // A box that is opening would burst later still.
    animator->ResetTrigger("OpenBox");
    animator->Play("Closed");
    // Landings are tied to `arrivals`; renewing it cuts off those still to come, which would
    // otherwise take the count below from 0 to -1.
    arrivals.Renew();
    for (const Ref<ParticleSystem>& particles : std::exchange(currentAnimations, {})) {
        if (particles) particles->node->Destroy();
    }
    for (Node* flight : flights->Children()) flight->Destroy();
    cgGiftContainer->SetAlpha(0);
    thoughtBubble->HideNow();
    thoughtBubbleCount = 0;
}

void BonusTransitions::KissAnimation(Vec2 start) {
    if (!IsLive()) return;
    SoundManager::instance->Play(soundKiss);
    if (IsKissShownAsBag()) return FlyIntoThoughts(start, spriteBag, spriteHearts);
    Fly(start, trBoyfriendCheek, spriteKiss, spriteHearts);
}

void BonusTransitions::GiftAnimation() {
    if (IsLive()) animator->SetTrigger("OpenBox");
}

void BonusTransitions::FlyIntoThoughts(Vec2 start, const SpritePtr& picture, const SpritePtr& burst) {
    if (!IsLive()) return;
    // With two flights under way the count goes 0, 1, 2: the first shows the bubble, and only the
    // landing that brings it back to 0 hides it.
    if (thoughtBubbleCount++ == 0) thoughtBubble->Show();
    Fly(start, trThoughtBubble, picture, burst, {this, [this] {
                                                     if (--thoughtBubbleCount == 0) thoughtBubble->Hide();
                                                 }});
}

void BonusTransitions::Fly(Vec2 start, Ref<Node> target, const SpritePtr& picture, const SpritePtr& burst,
                           Action onArrived) {
    AnimationParameters& flight = GetAnimationParameters(target);
    flight.startLifetime = {actionStartLifetime, actionStartLifetime};
    flight.startSize = {actionStartSize, actionStartSize};
    const auto arrive = [this, target, burst, onArrived] {
        StartParticleAnimation(target->WorldPosition(), burst);
        onArrived();
    };
    currentAnimations.push_back(RewardAnimations::Instance->StartRewardAnimation(
        flight, start, 1, IconsManager::GetMaterial(picture), LerpType::Lerp, {}, {arrivals, arrive}));
}

void BonusTransitions::StartParticleAnimation(Vec2 position, const SpritePtr& picture) {
    currentAnimations.push_back(RewardAnimations::Instance->StartRewardAnimation(
        GetAnimationParameters({}), position, kBurstParticles, IconsManager::GetMaterial(picture)));
}

AnimationParameters& BonusTransitions::GetAnimationParameters(Ref<Node> target) {
    // A node of its own for each effect keeps one flight's target from changing another's; it
    // stays below `flights` until `Stop`.
    AnimationParameters& parameters = *flights->AddChild()->Add<AnimationParameters>();
    parameters.particlesTarget = parameters.scalingTarget = target;
    return parameters;
}

} // namespace velmora
