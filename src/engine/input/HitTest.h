#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"

namespace velmora {

// Points here are screen pixels.

/// The topmost node that catches taps at a point, or null.
Node* HitAt(Vec2 point);

/// Every node that catches taps at a point, the topmost first.
std::vector<Node*> AllHitsAt(Vec2 point);

/// The node whose handlers would hear a tap at a point, or null.
Node* TapReceiverAt(Vec2 point);

/// A point at which a finger reaches the node, something inside it, or the control that it is part of.
/// None when it is hidden, covered or off the screen.
std::optional<Vec2> TapPoint(Node& node);

/// A node that would answer a finger now, and where to put that finger.
struct Tappable {
    Ref<Node> node;
    Vec2 point;
};

/// The uncovered, interactable nodes that take taps, in the tree's order.
std::vector<Tappable> Tappables();

/// The same for drags.
std::vector<Tappable> Draggables();

} // namespace velmora
