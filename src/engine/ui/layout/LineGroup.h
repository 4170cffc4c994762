#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {

/// Puts children one after another. Each keeps its own size, else takes its preferred size, else shares what is left.
class LineGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    /// Whether children without a size of their own fill the line's breadth.
    void SetStretch(bool value) { Change(stretch, value); }

    void Arrange(Axis axis, Nodes items) override;

protected:
    LineGroup(Axis lineAxis, ChildAlignment initialAlignment) : LayoutGroup(initialAlignment), lineAxis(lineAxis) {}

    LayoutSize MeasureItems(Axis axis, Nodes items) override;

private:
    LayoutSize SizeOf(Node& item, Axis axis) const;

    const Axis lineAxis;
    PROPERTY(float, spacing, 0);
    PROPERTY(bool, stretch, true);
};

/// Children from left to right, centred unless it says otherwise.
class Row : public LineGroup {
public:
    Row() : LineGroup(Axis::Horizontal, ChildAlignment::Center) {}
};

/// Children from the top down.
class Column : public LineGroup {
public:
    Column() : LineGroup(Axis::Vertical, ChildAlignment::Top) {}
};

} // namespace velmora
