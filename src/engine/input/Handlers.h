#pragma once

// A component takes input by deriving from these. An event starts at the topmost node that catches taps and bubbles
// to the first node with an enabled handler of its kind; every such handler on that node receives it.

#include "engine/input/Pointer.h"
#include "platform/InputEvent.h"

namespace velmora {

/// Makes its node's rectangle catch taps without a graphic.
class TapArea {
public:
    /// While this is false the component is also passed over as a handler.
    virtual bool CatchesTaps() const { return true; }

protected:
    ~TapArea() = default;
};

/// Hears a finger come down and lift. Every down gets its up: also when a scroll view takes the finger over.
class PressHandler {
public:
    virtual void OnPointerDown(const Pointer&) {}
    virtual void OnPointerUp(const Pointer&) {}

protected:
    ~PressHandler() = default;
};

/// Hears a press that ended on the node where it began, unless another node took it as a drag.
class ClickHandler {
public:
    virtual void OnPointerClick(const Pointer& pointer) = 0;

protected:
    ~ClickHandler() = default;
};

/// Follows a finger that has moved further than a tap does.
class DragHandler {
public:
    /// A finger came down inside, and may become a drag.
    virtual void OnDragPossible(const Pointer&) {}
    /// Asked as a drag begins; declining passes it on, for instance to the enclosing scroll view.
    virtual bool WantsDrag(const Pointer&) { return true; }
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}

protected:
    ~DragHandler() = default;
};

/// Hears the mouse wheel.
class WheelHandler {
public:
    /// `notches` are positive to the right and away from the user. Returning false lets the event bubble on.
    virtual bool OnWheel(Vec2 notches) = 0;

protected:
    ~WheelHandler() = default;
};

/// Can be selected, by a press or by `Input::Select`, and then receives the keyboard.
class FocusHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// A key went down or repeats. Returning true keeps it from `Input::KeyDown`, and so Escape from being Back.
    virtual bool OnKey(const KeyEvent&) { return false; }
    virtual void OnText(const TextEvent&) {}
    virtual void OnComposition(const CompositionEvent&) {}

protected:
    ~FocusHandler() = default;
};

} // namespace velmora
