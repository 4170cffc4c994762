#pragma once

#include "base/Geometry.h"
#include "base/Ref.h"

namespace velmora {

class Node;

/// One finger, or the mouse, as the handlers of its events see it. Positions are screen pixels.
struct Pointer {
    int finger = 0;
    Vec2 position;
    Vec2 pressPosition;
    /// The movement that raised this event; at the end of a drag, the last movement if it was a moment ago.
    Vec2 delta;
    bool isDragging = false;
    /// The topmost node that catches taps, under the pointer now and at the press.
    Ref<Node> hit;
    Ref<Node> pressHit;
};

} // namespace velmora
