/*
 * Turns cell sizes into running offsets once, so that finding the cells in a stretch takes two
 * binary searches.
 */
#include "engine/ui/scroll/CellOffsets.h"

#include <algorithm>

namespace velmora {

CellOffsets::CellOffsets(std::span<const float> sizes, float spacing, float paddingBefore, float paddingAfter) {
    cells.reserve(sizes.size());
    // Summed in double, so that rounding errors do not build up over a long list.
    double cursor = paddingBefore;
    for (const float size : sizes) {
        if (!cells.empty()) cursor += spacing;
        cells.push_back({static_cast<float>(cursor), std::max(0.0f, size)});
        cursor += cells.back().size;
    }
    length = static_cast<float>(cursor + paddingAfter);
}

IndexRange CellOffsets::Between(float from, float to) const {
    // Cells that only touch a bound are left out: with cells of 100 and no gaps or padding,
    // Between(100, 300) gives {1, 3}.
    const auto first = std::ranges::partition_point(cells, [&](Cell cell) { return cell.start + cell.size <= from; });
    const auto end = std::partition_point(first, cells.end(), [&](Cell cell) { return cell.start < to; });
    return {static_cast<int>(first - cells.begin()), static_cast<int>(end - cells.begin())};
}

} // namespace velmora
