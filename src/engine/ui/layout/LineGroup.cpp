/*
 * Measures and arranges children in one line, with SizeOf turning each child's request into
 * figures that can be added up. Along lineAxis the places come from ArrangeLine, which weighs all
 * the children together; across it ArrangeAcross places each child on its own. After SizeOf no
 * figure is negative.
 */
#include "engine/ui/layout/LineGroup.h"

#include "engine/ui/layout/Layout.h"
#include "engine/ui/layout/LayoutElement.h"

namespace velmora {
namespace {

float FlexOf(const Node& item) {
    const LayoutElement* element = item.layout.element;
    return element && element->IsEnabled() ? element->Flex() : -1;
}

// Call it only where FlexOf is positive, which proves that the node has an element to dereference.
float LeastLength(const Node& item, Axis axis) {
    const LayoutElement& element = *item.layout.element;
    const float min = axis == Axis::Horizontal ? element.MinWidth() : element.MinHeight();
    return std::max({0.0f, min, item.layout.ownSize[Index(axis)]});
}

} // namespace

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);

void LineGroup::Arrange(Axis axis, Nodes items) {
    if (axis != lineAxis) {
        for (Node* item : items) Place(*item, axis, ArrangeAcross(SizeOf(*item, axis), Room(axis), AlignShare(axis)));
        return;
    }
    std::vector<LayoutSize> sizes;
    for (Node* item : items) {
        LayoutSize& size = sizes.emplace_back(SizeOf(*item, axis));
        // What a child with `flex` holds does not count, so that equal weights make equal sizes.
        if (FlexOf(*item) > 0) size.min = size.preferred = LeastLength(*item, axis);
    }
    const std::vector<Extent> extents = ArrangeLine(sizes, Room(axis), spacing, AlignShare(axis));
    for (size_t index = 0; index < items.size(); ++index) Place(*items[index], axis, extents[index]);
}

LayoutSize LineGroup::MeasureItems(Axis axis, Nodes items) {
    std::vector<LayoutSize> sizes;
    for (Node* item : items) sizes.push_back(SizeOf(*item, axis));
    if (axis == lineAxis) return SumSizes(sizes, spacing);
    const LayoutSize largest = LargestSize(sizes);
    // The weight of 0 becomes -1 in LayoutGroup::Measure, so children that stretch across do not
    // make the group itself ask for spare room.
    return {largest.min, largest.preferred, 0};
}

LayoutSize LineGroup::SizeOf(Node& item, Axis axis) const {
    LayoutSize size = Layout::Measure(item, axis);
    // This has to look at the preferred size before the return raises a negative one to 0, which
    // would hide that nothing was asked for.
    if (size.flexible < 0) size.flexible = size.preferred < 0 || (axis != lineAxis && stretch) ? 1 : 0;
    if (axis == lineAxis && FlexOf(item) >= 0) size.flexible = FlexOf(item);
    return {std::max(0.0f, size.min), std::max(0.0f, size.preferred), size.flexible};
}

} // namespace velmora
