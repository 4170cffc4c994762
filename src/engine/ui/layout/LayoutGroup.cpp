/*
 * Gives groups what they share: the choice of children, a measure cached per axis, the padded room
 * and the final placing. Extents are worked out unmirrored, and only Place turns them around. A
 * cached measure stands until ForgetMeasure clears its axis.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace velmora {

bool LayoutGroup::TakesPart(const Node& child) {
    const LayoutElement* element = child.layout.element;
    return !(element && element->IsEnabled() && element->IgnoresLayout());
}

std::vector<Node*> LayoutGroup::Items() const {
    std::vector<Node*> items = node->Children();
    std::erase_if(items, [](const Node* child) { return !child->IsActive() || !TakesPart(*child); });
    if (reverse) std::ranges::reverse(items);
    return items;
}

LayoutSize LayoutGroup::Measure(Axis axis) {
    std::optional<LayoutSize>& known = measured[Index(axis)];
    if (!known) {
        const LayoutSize inner = MeasureItems(axis, Items());
        const float margin = padding.Total()[Index(axis)];
        // However large the inner weight is, the group asks with weight 1; without one, -1 leaves
        // the choice to others.
        known = {inner.min + margin, inner.preferred + margin, inner.flexible > 0 ? 1.0f : -1.0f};
    }
    return *known;
}

Extent LayoutGroup::Room(Axis axis) const {
    const float start = axis == Axis::Horizontal ? padding.left : padding.top;
    return {start, std::max(0.0f, (node->Size() - padding.Total())[Index(axis)])};
}

bool LayoutGroup::IsMirrored() const {
    return node->IsInMirroredTree();
}

// In a mirrored group 300 wide, an extent at 10 of size 50 lands at 300 - 10 - 50 = 240.
void LayoutGroup::Place(Node& item, Axis axis, Extent extent) const {
    // Mirroring the finished places turns the order, the alignment and the padding around at once, as the anchors
    // of the pictures beside the group turn.
    if (axis == Axis::Horizontal && IsMirrored()) extent.start = node->Width() - extent.start - extent.size;
    item.Place(Index(axis), extent.start, extent.size);
}

float LayoutGroup::AlignShare(Axis axis) const {
    // Relies on the order of the enumerators, three to a row: BottomLeft is 6, which gives 0
    // across and 1 down.
    const int cell = static_cast<int>(align);
    return static_cast<float>(axis == Axis::Horizontal ? cell % 3 : cell / 3) / 2;
}

} // namespace velmora
