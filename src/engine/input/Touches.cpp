/*
 * Pointer events wait in a queue, and Advance applies as many as one frame can show. Pinch adds
 * events of two made-up fingers to the same queue, so they pass through the same steps as real
 * ones.
 */
#include "engine/input/Touches.h"

#include <algorithm>

namespace velmora {

namespace {

using Phase = PointerEvent::Phase;

constexpr int firstPinchFinger = 1000;
constexpr float startingPinchReach = 100;
constexpr int pinchFrames = 10;

} // namespace

void TouchList::Add(const PointerEvent& event) {
    if (event.phase != Phase::Hover) waiting.push_back(event);
}

void TouchList::Pinch(Vec2 centre, float factor) {
    if (pinchFramesLeft == 0) {
        pinchCentre = centre;
        pinchReach = startingPinchReach;
        AddPinchFingers(Phase::Down);
    }
    // A first factor of 1.1 takes the reach from 100 to 110, so the fingers move from 200 to 220
    // pixels apart.
    pinchReach *= factor;
    pinchFramesLeft = pinchFrames;
    AddPinchFingers(Phase::Move);
}

void TouchList::Advance() {
    std::erase_if(touches, [](const Touch& touch) { return touch.IsLifted(); });
    for (Touch& touch : touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    // Each Pinch restarts the count at 10, so the fingers lift in the tenth Advance after the last
    // one.
    if (pinchFramesLeft > 0 && --pinchFramesLeft == 0) AddPinchFingers(Phase::Up);
    while (!waiting.empty() && Apply(waiting.front())) waiting.pop_front();
}

/// Returns false for an event that would hide a phase which this frame has yet to show.
bool TouchList::Apply(const PointerEvent& event) {
    const auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.phase == Phase::Down) touches.push_back({event.finger, TouchPhase::Began, event.position, {}});
        return true;
    }
    // A press and lift queued together show as Began in one frame and Ended in the next. The
    // refused event stays at the front and holds back those behind it, of other fingers too, which
    // keeps their order.
    if (touch->phase == TouchPhase::Began || touch->IsLifted()) return false;

    // Several moves may be applied in one frame, so their deltas add up.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.phase == Phase::Up       ? TouchPhase::Ended
                   : event.phase == Phase::Cancel ? TouchPhase::Canceled
                                                  : TouchPhase::Moved;
    return true;
}

void TouchList::AddPinchFingers(Phase phase) {
    waiting.push_back({phase, firstPinchFinger, pinchCentre - Vec2{pinchReach, 0}});
    waiting.push_back({phase, firstPinchFinger + 1, pinchCentre + Vec2{pinchReach, 0}});
}

} // namespace velmora
