/*
 * Begin records the start, end, time and speed; OnFrame works out each position afresh from the
 * time elapsed, so frame steps add up to no error. On arrival the node stays or jumps back to its
 * start, and then the callback runs.
 */
#include "ui_kit/effects/LerpPosition.h"

#include "engine/animation/Motion.h"

namespace velmora {

REGISTER_COMPONENT(LerpPosition);

void LerpPosition::Begin(Vec2 end, bool returnToStartingPosition, float time, Action onArrival) {
    lerping = true;
    SetActive(true);
    startingPosition = node->WorldPosition();
    endPosition = end;
    returnToOriginalPosition = returnToStartingPosition;
    callback = std::move(onArrival);
    startTime = Time::SinceStart();
    // A journey of 10 units in 2 seconds gives a speed of 5. A journey of no length must not set
    // the speed to 0, as later calls may reuse it.
    if (const float journeyLength = Distance(startingPosition, end); time > 0 && journeyLength > 0)
        speed = journeyLength / time;
}

void LerpPosition::OnFrame() {
    if (!lerping) return;
    const Vec2 position =
        MoveTowards(startingPosition, endPosition, static_cast<float>(Time::SinceStart() - startTime) * speed);
    lerping = position != endPosition;
    node->SetWorldPosition(!lerping && returnToOriginalPosition ? startingPosition : position);
    // Last, so that the callback finds the node in its final place and may call Begin again.
    if (!lerping) callback();
}

} // namespace velmora
