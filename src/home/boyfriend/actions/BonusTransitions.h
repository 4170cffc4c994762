#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/ParticleSystem.h"
#include "home/boyfriend/views/ThoughtBubble.h"
#include "shell/rewards/AnimationParameters.h"

namespace velmora {

/// What follows an action: a picture flies to his cheek or into his thoughts, or a gift box opens.
/// The starts are in world units.
class BonusTransitions : public Component {
public:
    void KissAnimation(Vec2 start);
    void CallAnimation(Vec2 start) { FlyIntoThoughts(start, spritePhone, spriteSmiles); }
    void DateAnimation(Vec2 start) { FlyIntoThoughts(start, spriteDate, spriteSmiles); }
    void GiftAnimation();
    /// Ends every flight and burst at once, as when a proposal takes the screen.
    void Stop();

private:
    void OnCreate() override;
    void OnDisable() override;

    void FlyIntoThoughts(Vec2 start, const SpritePtr& picture, const SpritePtr& burst);
    void Fly(Vec2 start, Ref<Node> target, const SpritePtr& picture, const SpritePtr& burst, Action onArrived = {});
    void StartParticleAnimation(Vec2 position, const SpritePtr& picture);
    /// A flight's own, so that flights can overlap.
    AnimationParameters& GetAnimationParameters(Ref<Node> target);

    PIECE(Animator, animator);
    PIECE(Group, cgGiftContainer);
    PIECE(Node, imgGift);
    PIECE(Node, trBoyfriendCheek);
    PIECE(Node, trThoughtBubble);
    PIECE(ThoughtBubble, thoughtBubble);
    PIECE(Node, flights);
    PROPERTY(float, actionStartLifetime, 1.3f);
    PROPERTY(float, actionStartSize, 1);
    PROPERTY(SpritePtr, spriteHearts, {});
    PROPERTY(SpritePtr, spriteSmiles, {});
    PROPERTY(SpritePtr, spriteKiss, {});
    PROPERTY(SpritePtr, spriteBag, {});
    PROPERTY(SpritePtr, spritePhone, {});
    PROPERTY(SpritePtr, spriteDate, {});
    PROPERTY(std::string, soundKiss, {});

    /// How many flights need the bubble.
    int thoughtBubbleCount = 0;
    std::vector<Ref<ParticleSystem>> currentAnimations;
    Lifetime arrivals;
};

} // namespace velmora
