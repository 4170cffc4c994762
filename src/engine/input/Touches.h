#pragma once

#include "base/Geometry.h"
#include "platform/InputEvent.h"

#include <deque>
#include <vector>

namespace velmora {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger as it stands in this frame, whether or not the interface took it. Positions are screen pixels.
struct Touch {
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    /// Its movement since the last frame.
    Vec2 delta;

    bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// Turns pointer events into the list of touches that game code polls each frame.
class TouchList {
public:
    void Add(const PointerEvent& event);
    /// Plays a pinch about a point with two fingers that the interface does not see; calls in a row make one pinch.
    void Pinch(Vec2 centre, float factor);
    /// Moves on to the next frame. A touch shows each of its phases for a frame, however quick the tap was.
    void Advance();

    const std::vector<Touch>& Touches() const { return touches; }

private:
    bool Apply(const PointerEvent& event);
    void AddPinchFingers(PointerEvent::Phase phase);

    std::vector<Touch> touches;
    std::deque<PointerEvent> waiting;
    Vec2 pinchCentre;
    float pinchReach = 0;
    int pinchFramesLeft = 0;
};

} // namespace velmora
