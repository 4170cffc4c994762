#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/layout/LayoutComponent.h"
#include "engine/ui/layout/LineLayout.h"

namespace velmora {

/// Where a group puts children that leave room to spare.
enum class ChildAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places and sizes its node's active children.
class LayoutGroup : public LayoutComponent {
public:
    using Nodes = std::span<Node* const>;

    const Insets& Padding() const { return padding; }
    void SetPadding(const Insets& value) { Change(padding, value); }
    ChildAlignment Alignment() const { return align; }
    void SetAlignment(ChildAlignment value) { Change(align, value); }
    /// Whether the last child comes first.
    bool IsReversed() const { return reverse; }
    void SetReversed(bool value) { Change(reverse, value); }
    /// Whether it puts its children from the right in a right-to-left language, as it does unless it is below a
    /// `mirrors="false"`.
    bool IsMirrored() const;

    /// False for a child whose `LayoutElement` keeps it out.
    static bool TakesPart(const Node& child);
    /// The children that it places, in their order.
    std::vector<Node*> Items() const;

    /// The room that the children and the padding need; remembered until something changes.
    LayoutSize Measure(Axis axis);
    void ForgetMeasure(Axis axis) { measured[Index(axis)].reset(); }
    virtual void Arrange(Axis axis, Nodes items) = 0;

protected:
    explicit LayoutGroup(ChildAlignment initialAlignment) { align = initialAlignment; }

    /// Without the padding.
    virtual LayoutSize MeasureItems(Axis axis, Nodes items) = 0;

    /// Inside the padding.
    Extent Room(Axis axis) const;
    /// How much of the spare room comes before the children: 0, a half or 1.
    float AlignShare(Axis axis) const;
    /// `extent` counts from the left, or from the right where the group is mirrored, padding and all.
    void Place(Node& item, Axis axis, Extent extent) const;

private:
    void OnAttach() override { Link(node->layout.group, this); }
    void OnDetach() override { Link<LayoutGroup>(node->layout.group, nullptr); }

    PROPERTY(Insets, padding, {});
    PROPERTY(ChildAlignment, align, ChildAlignment::Top);
    PROPERTY(bool, reverse, false);
    std::array<std::optional<LayoutSize>, 2> measured;
};

} // namespace velmora
