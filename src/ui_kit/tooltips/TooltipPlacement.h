#pragma once

#include "base/Geometry.h"

namespace velmora {

/// The side of its target on which a tooltip is shown.
enum class TooltipDirection { Top, Bottom, Left, Right };

/// Which point of a tooltip above or below its target lies on the target's centre line.
enum class TooltipHorizontalPivot { Left, Center, Right };

/// Where a tooltip's pivot lies on the canvas, and how it is kept within the screen's width.
struct TooltipPlacement {
    /// The clear rim of a tooltip's rectangle, by which it may pass the screen's edge.
    static constexpr float emptySpaceBetweenBackgroundAndBorder = 7;

    /// A positive offset leads away from the target on every side.
    static TooltipPlacement Beside(const Rect& target, TooltipDirection direction,
                                   TooltipHorizontalPivot horizontalPivot, Vec2 offset);

    /// What is left of a width without the parts that would be off the screen.
    float VisibleWidth(float width, float screenWidth) const;
    /// Brings an edge that is off the screen back to `margin` from the screen's.
    void ShiftInside(float width, float screenWidth, float margin);

    Vec2 pivot;
    Vec2 position;
};

} // namespace velmora
