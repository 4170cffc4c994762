#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace velmora {

/// The zoom that two fingers ask for, and a node's smooth way to it.
class PinchZoom {
public:
    /// Reads this frame's touches. Returns the screen point between the fingers on the frame that a pinch begins.
    std::optional<Vec2> Track(float minZoom, float maxZoom);
    bool IsPinching() const { return isPinching; }
    /// Scales the node a step toward the zoom; false once it is there.
    bool Approach(Node& target, float speed) const;

    float currentZoom = 1;

private:
    bool isPinching = false;
    float startPinchDist = 0;
    float startPinchZoom = 1;
};

} // namespace velmora
