#pragma once

namespace velmora {

/// What happens when content reaches its end.
enum class ScrollMovement { Elastic, Clamped, Free };

/// Where content stands on one axis, and how fast it moves in units per second.
struct ScrollMotion {
    float position = 0;
    float velocity = 0;
};

/// The rules by which content moves along one axis of a scroll view.
struct ScrollPhysics {
    /// The positions between which the content covers the view.
    float lowest = 0;
    float highest = 0;
    float viewSize = 0;
    ScrollMovement movement = ScrollMovement::Elastic;
    bool inertia = true;
    /// The share of its speed that a fling keeps after one second.
    float deceleration = 0.135f;
    /// Roughly the seconds that the spring takes to bring the content back.
    float elasticity = 0.1f;

    /// How far a position lies past the nearer end, signed; 0 within the range and for free movement.
    float Overshoot(float position) const;
    /// Where the content stands when a finger would have it at `wanted`.
    float Dragged(float wanted) const;
    /// The reverse of `Dragged`, so that content caught while it springs back does not jump.
    float Undragged(float position) const;
    /// One frame of movement with no finger on the content.
    ScrollMotion Coast(ScrollMotion motion, float seconds) const;
};

} // namespace velmora
