#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A panel that is dragged along one axis and, let go or asked to, gathers speed until it rests at one of two ends.
class Draggable : public Component, public DragHandler {
public:
    enum class MovementType { Horizontal, Vertical };
    enum class State { Start, End };

    // These are ignored during a drag, and the first two also at the wrong end.
    void GoForward() { Leave(State::Start); }
    void GoReverse() { Leave(State::End); }
    /// To the other end, or back while it is on its way.
    void Switch();
    bool IsMoving() const { return isDragging || isDragCompletion; }

    /// Makes `startPosition` the smaller of the two.
    void CheckSwapBounds();
    float Clamp(float position) const { return std::max(startPosition, std::min(position, endPosition)); }
    void CopyCurrentPositionToStart() { startPosition = Position(); }
    void CopyCurrentPositionToEnd() { endPosition = Position(); }

    Signal<> onStart;
    Signal<> onEnd;
    Signal<> onStartDrag;

    PROPERTY(MovementType, direction, MovementType::Horizontal);
    /// The end at which it last rested.
    PROPERTY(State, state, State::Start);
    /// Anchored positions on its axis.
    PROPERTY(float, startPosition, 0);
    PROPERTY(float, endPosition, 0);
    PROPERTY(bool, wantAutoComplete, true);
    /// The speed that it gains each frame, in units per frame.
    PROPERTY(float, inertiaFactor, 1);
    /// The first step of a requested move toward the larger and the smaller position.
    PROPERTY(Vec2, UpRight, {1, 1});
    PROPERTY(Vec2, DownLeft, {-1, -1});
    bool swappedBounds = false;

protected:
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override { pointerPosition = pointer.position; }
    void OnEndDrag(const Pointer& pointer) override;
    void OnFrame() override;

private:
    int AxisIndex() const { return static_cast<int>(direction); }
    float Position() const { return node->AnchoredPosition()[AxisIndex()]; }
    void Leave(State from);
    void Follow();
    void Complete();
    void Move();

    bool isDragging = false;
    bool isDragCompletion = false;
    float currentDelta = 0;
    /// The way in which it last moved: −1 or 1.
    float autoCloseSign = 0;
    Vec2 pointerPosition;
    Vec2 lastMousePosition;
};

} // namespace velmora
