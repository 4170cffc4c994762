/*
 * Breaks the items into lines by their widths, then spreads each line across the node and stacks
 * the lines as bands down it. Both arranging and measuring heights work the lines out anew from
 * the room's current width, so that width has to be settled before the vertical axis is handled.
 */
#include "engine/ui/layout/Flow.h"

#include "engine/ui/layout/Layout.h"

namespace velmora {
namespace {

std::vector<LayoutSize> SizesOf(LayoutGroup::Nodes items, Axis axis) {
    std::vector<LayoutSize> sizes;
    for (Node* item : items) {
        const LayoutSize size = Layout::Measure(*item, axis);
        // A negative length, from a node that nothing gives a size, counts as 0. Flexibility is
        // dropped, so items claim no share of spare room.
        sizes.push_back({std::max(0.0f, size.min), std::max(0.0f, size.preferred), 0});
    }
    return sizes;
}

} // namespace

REGISTER_COMPONENT(Flow);

void Flow::Arrange(Axis axis, Nodes items) {
    const std::vector<Nodes> lines = Lines(items);
    if (axis == Axis::Horizontal) {
        for (const Nodes line : lines) {
            const auto extents = ArrangeLine(SizesOf(line, axis), Room(axis), spacing.x, AlignShare(axis));
            for (size_t index = 0; index < line.size(); ++index) Place(*line[index], axis, extents[index]);
        }
        return;
    }
    const std::vector<Extent> bands = ArrangeLine(LineHeights(lines), Room(axis), spacing.y, AlignShare(axis));
    for (size_t band = 0; band < lines.size(); ++band) {
        const std::vector<LayoutSize> sizes = SizesOf(lines[band], axis);
        for (size_t index = 0; index < sizes.size(); ++index) {
            Place(*lines[band][index], axis, ArrangeAcross(sizes[index], bands[band], 0.5f));
        }
    }
}

LayoutSize Flow::MeasureItems(Axis axis, Nodes items) {
    if (axis == Axis::Vertical) return SumSizes(LineHeights(Lines(items)), spacing.y);
    const std::vector<LayoutSize> widths = SizesOf(items, axis);
    // At its narrowest each item has a line to itself, so the widest decides; preferably they
    // share one line. Widths 50, 80 and 30 with spacing 10 give 80 and 180.
    return {LargestSize(widths).min, SumSizes(widths, spacing.x).preferred, 0};
}

std::vector<LayoutGroup::Nodes> Flow::Lines(Nodes items) const {
    std::vector<Nodes> lines;
    for (const size_t count :
         BreakIntoLines(SizesOf(items, Axis::Horizontal), Room(Axis::Horizontal).size, spacing.x)) {
        // The counts cover the items in order: 3 and 2 take the first three, then the two that
        // remain.
        lines.push_back(items.first(count));
        items = items.subspan(count);
    }
    return lines;
}

std::vector<LayoutSize> Flow::LineHeights(const std::vector<Nodes>& lines) {
    std::vector<LayoutSize> heights;
    for (const Nodes line : lines) heights.push_back(LargestSize(SizesOf(line, Axis::Vertical)));
    return heights;
}

} // namespace velmora
