#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace velmora {

/// Puts children of any size side by side, and starts a new line where the width runs out.
class Flow : public LayoutGroup {
public:
    Flow() : LayoutGroup(ChildAlignment::Top) {}

    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { Change(spacing, value); }

    void Arrange(Axis axis, Nodes items) override;

protected:
    LayoutSize MeasureItems(Axis axis, Nodes items) override;

private:
    std::vector<Nodes> Lines(Nodes items) const;
    static std::vector<LayoutSize> LineHeights(const std::vector<Nodes>& lines);

    PROPERTY(Vec2, spacing, {});
};

} // namespace velmora
