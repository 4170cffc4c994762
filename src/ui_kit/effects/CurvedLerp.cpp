/*
 * Flies a node along a straight line with a sine bow added, and lands it when `travelTime` is up.
 * `Begin` fixes both ends, so a target that moves later does not bend the path.
 */
#include "ui_kit/effects/CurvedLerp.h"

namespace velmora {

REGISTER_COMPONENT(CurvedLerp);

void CurvedLerp::Begin(bool disableOnFinish, Action callBack) {
    if (std::exchange(isFlying, true)) return;
    SetActive(true);
    startPos = originalParent ? originalParent->WorldPosition() : node->WorldPosition();
    endPosition = destinationTrans ? destinationTrans->WorldPosition() : firstSpawnPosition;
    startTime = Time::SinceStart();
    hidesOnFinish = disableOnFinish;
    onFinish = std::move(callBack);
}

void CurvedLerp::OnFrame() {
    if (!isFlying) return;
    const auto flown = static_cast<float>(Time::SinceStart() - startTime);
    // A `travelTime` of 0 lands here, before the division below.
    if (flown >= travelTime) return Land();
    const float share = flown / travelTime;
    // Zero at both ends and full halfway: a factor of 2 gives about 1.41 at a quarter of the way.
    const Vec2 bow = Vec2{deviationFactorX, deviationFactorY} * std::sin(std::numbers::pi_v<float> * share);
    node->SetWorldPosition(Lerp(startPos, endPosition, share) + bow);
}

void CurvedLerp::Land() {
    isFlying = false;
    node->SetWorldPosition(returnToOriginalPosition ? startPos : endPosition);
    if (returnToOriginalParent && originalParent) node->SetParent(originalParent, Keep::World);
    onFinish();
    if (hidesOnFinish) SetActive(false);
}

} // namespace velmora
