/*
 * Moves its node in a straight line to targetPosition over `duration`, then runs the stored
 * callback and has the parent node destroyed half a second later.
 */
#include "events/map/zone/EventMapsFlyingSpecialReward.h"

#include "engine/time/Time.h"

namespace velmora {

REGISTER_COMPONENT(EventMapsFlyingSpecialReward);

void EventMapsFlyingSpecialReward::Play(Vec2 startPosition, Action onEnd) {
    onAnimationEndEvent = std::move(onEnd);
    node->SetActive(true);
    StartRoutine(Fly(startPosition));
}

Routine EventMapsFlyingSpecialReward::Fly(Vec2 startPosition) {
    for (float timeLeft = duration; timeLeft > 0; timeLeft -= Time::Delta()) {
        // With a duration of 1 and 0.25 left, the node is still a quarter of the way from the
        // target.
        node->SetCanvasPosition(targetPosition + (startPosition - targetPosition) * (timeLeft / duration));
        co_await NextFrame();
    }
    node->SetCanvasPosition(targetPosition);
    co_await Seconds(0.1);
    onAnimationEndEvent();
    if (node->Parent()) node->Parent()->Destroy(0.5f);
}

} // namespace velmora
