#pragma once

#include <vector>

#include "engine/input/Touches.h"
#include "engine/scene/Node.h"

namespace velmora {

/// Fingers, wheel and keys: hands them to the handlers of Handlers.h, and lets game code poll them.
/// Positions are screen pixels.
class Input {
public:
    /// Queues an event for the next frame.
    static void Feed(const InputEvent& event);

    /// This frame's fingers, also those that the interface took. Ctrl with the wheel shows as two that pinch.
    static const std::vector<Touch>& Touches();
    /// Of the finger or mouse that was heard from last.
    static Vec2 PointerPosition();
    /// Whether the first finger came down in this frame, is down, or lifted in this frame.
    static bool PointerDown();
    static bool PointerHeld();
    static bool PointerUp();
    /// This frame's notches, whoever took them.
    static Vec2 WheelDelta();

    /// Whether the key went down in this frame and the selected control did not take it.
    static bool KeyDown(Key key);

    /// What catches taps under the pointer, followed by its parents.
    static std::vector<Node*> Hovered();

    /// The node that receives the keyboard, or null. A press selects the nearest `FocusHandler` under it.
    static Node* Selected();
    static void Select(Node* node);

private:
    friend class Engine;

    static void Reset();
    static void Dispatch();
    /// Ends every press and drag without a click.
    static void CancelFingers();
};

} // namespace velmora
