/*
 * Does the arithmetic of lines on plain figures, without touching nodes. Sizes must come with
 * negative placeholders already replaced, since the sums add each figure as it is. ArrangeLine
 * builds on SumSizes, which counts the gaps in both min and preferred, so a crowded line shrinks
 * its items but not its gaps.
 */
#include "engine/ui/layout/LineLayout.h"

#include <algorithm>

namespace velmora {

namespace {

// A line that was sized to fit its items exactly must not break over a rounding error.
constexpr float kFitTolerance = 0.01f;

} // namespace

LayoutSize SumSizes(std::span<const LayoutSize> items, float spacing) {
    const float gaps = items.empty() ? 0 : spacing * static_cast<float>(items.size() - 1);
    LayoutSize total{gaps, gaps, 0};
    for (const LayoutSize& item : items) {
        total.min += item.min;
        total.preferred += item.preferred;
        total.flexible += item.flexible;
    }
    return total;
}

LayoutSize LargestSize(std::span<const LayoutSize> items) {
    LayoutSize largest{0, 0, 0};
    for (const LayoutSize& item : items) {
        largest.min = std::max(largest.min, item.min);
        largest.preferred = std::max(largest.preferred, item.preferred);
        largest.flexible = std::max(largest.flexible, item.flexible);
    }
    return largest;
}

// Two items {20, 60, 0} and {20, 40, 1} with spacing 10 need between 50 and 110. Room 80 gives
// fullness 0.5 and sizes 40 and 30; room 130 leaves 20 to spare, which makes the second item 60.
std::vector<Extent> ArrangeLine(std::span<const LayoutSize> items, Extent room, float spacing, float align) {
    const LayoutSize total = SumSizes(items, spacing);
    const float give = total.preferred - total.min;
    const float fullness = give > 0 ? std::clamp((room.size - total.min) / give, 0.0f, 1.0f) : 1;
    const float spare = room.size - (total.min + give * fullness);
    const float sharePerWeight = spare > 0 && total.flexible > 0 ? spare / total.flexible : 0;

    std::vector<Extent> extents;
    extents.reserve(items.size());
    // Where even the minimums do not fit, spare is negative and a centred line overhangs both ends
    // alike.
    float cursor = room.start + (sharePerWeight > 0 ? 0 : spare * align);
    for (const LayoutSize& item : items) {
        const float size = item.min + (item.preferred - item.min) * fullness + item.flexible * sharePerWeight;
        extents.push_back({cursor, size});
        cursor += size + spacing;
    }
    return extents;
}

Extent ArrangeAcross(const LayoutSize& item, Extent room, float align) {
    const float size = item.flexible > 0 ? room.size : std::max(item.min, std::min(item.preferred, room.size));
    return {room.start + (room.size - size) * align, size};
}

std::vector<size_t> BreakIntoLines(std::span<const LayoutSize> items, float room, float spacing) {
    std::vector<size_t> lines;
    float used = 0;
    for (const LayoutSize& item : items) {
        if (lines.empty() || used + item.preferred > room + kFitTolerance) {
            lines.push_back(0);
            used = 0;
        }
        ++lines.back();
        // The gap before the next item is counted already, so two items of 50 with spacing 10
        // share a line from room 110.
        used += item.preferred + spacing;
    }
    return lines;
}

} // namespace velmora
