/*
 * Turns the distance between two touches into a wanted zoom, and eases a node's scale toward it.
 * Track only updates `currentZoom`, so Approach can go on easing after the fingers have lifted.
 */
#include "ui_kit/gestures/PinchZoom.h"

#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace velmora {
namespace {

constexpr float kCloseEnough = 0.001f;

} // namespace

std::optional<Vec2> PinchZoom::Track(float minZoom, float maxZoom) {
    const std::vector<Touch>& touches = Input::Touches();
    const float distance = touches.size() == 2 ? Distance(touches[0].position, touches[1].position) : 0;
    // Two touches on the same point count as no pinch, which keeps the starting distance, a
    // divisor below, above zero.
    const bool wasPinching = std::exchange(isPinching, distance > 0);
    if (!isPinching) return {};
    if (!wasPinching) {
        startPinchDist = distance;
        startPinchZoom = currentZoom;
        return (touches[0].position + touches[1].position) / 2;
    }
    // A pinch begun 200 apart at zoom 1.5 asks for 2.25 at 300 apart, before the limits.
    currentZoom = std::max(minZoom, std::min(startPinchZoom * distance / startPinchDist, maxZoom));
    return {};
}

bool PinchZoom::Approach(Node& target, float speed) const {
    if (std::abs(target.Scale().x - currentZoom) <= kCloseEnough) return false;
    target.SetScale(Lerp(target.Scale().x, currentZoom, Clamp01(speed * Time::Delta())));
    return true;
}

} // namespace velmora
