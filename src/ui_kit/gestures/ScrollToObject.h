#pragma once

#include "engine/animation/Curve.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// Brings something in a scroll view to its middle, at once or over time: `<ScrollView with="ScrollToObject">`.
/// A new move stops the one under way, and each ends where it was going.
class ScrollToObject : public Component {
public:
    /// The vertical position (1 at the top) that has the object in the middle of the view. Beyond 0 or 1 when it
    /// lies too near an end to get there.
    static float GetVertNormilizedPositionOfObjectRelativeToScrollContent(ScrollView& view, const Node& object);
    /// The same sideways, 0 at the start.
    static float HorizontalNormalizedPositionOf(ScrollView& view, const Node& object);

    void SetNormalizedPositionToObject(const Node& object);
    /// Evenly, from one vertical position to another.
    void MoveScrollerFromTo(float from, float to, float seconds);
    /// From where it is, evenly.
    void ScrollToVerticalNormalized(float target, float seconds);
    /// Sideways, easing in and out.
    void ScrollToTargetX(const Node& target, float seconds);
    void Stop() { moving.Stop(); }
    bool IsMoving() const { return moving.IsRunning(); }

private:
    Routine Move(int axis, float from, float to, float seconds, Curve curve);

    /// Its own node, unless one is named.
    OPTIONAL_PIECE(ScrollView, scrollView);
    RoutineHandle moving;
};

} // namespace velmora
