/*
 * Shows a bubble with a randomly picked picture again and again until its routine is stopped.
 * PlayThoughtsAnimation stops the earlier loop and hides its bubble first, so a new delay replaces
 * the old one and two loops never share the bubble.
 */
#include "home/club/Thoughts.h"

#include "engine/Random.h"

namespace velmora {
namespace {

constexpr double kThinkingSeconds = 3;

} // namespace

REGISTER_COMPONENT(Thoughts);

void Thoughts::PlayThoughtsAnimation(float delay) {
    StopThoughtsAnimation();
    StartRoutine(PlayThoughtsRoutine(delay));
}

void Thoughts::StopThoughtsAnimation() {
    StopAllRoutines();
    thoughtBubble->HideNow();
}

// Each sign is flipped from its present value, so a second call undoes the first.
void Thoughts::ThinkOnTheOtherSide() {
    const Vec2 position = node->AnchoredPosition();
    node->SetAnchoredPosition({-position.x, position.y});
    const Vec2 turned = {-thoughtBubble->node->Scale().x, thoughtBubble->node->Scale().y};
    thoughtBubble->node->SetScale(turned);
    // The picture is flipped along with its bubble so that the two flips cancel out: -1 times -1
    // is 1.
    imgCurrentIcon->node->SetScale({-imgCurrentIcon->node->Scale().x, imgCurrentIcon->node->Scale().y});
}

Routine Thoughts::PlayThoughtsRoutine(float delay) {
    while (true) {
        co_await Seconds(delay);
        imgCurrentIcon->SetSprite(Random::Pick(Sprites));
        co_await thoughtBubble->Show();
        co_await Seconds(kThinkingSeconds);
        co_await thoughtBubble->Hide();
    }
}

} // namespace velmora
