#pragma once

#include "engine/ui/layout/LayoutSource.h"

#include <span>
#include <vector>

namespace velmora {

/// A stretch of one axis, counted from the left or from the top.
struct Extent {
    float start = 0;
    float size = 0;
};

/// What items need when they stand one after another.
LayoutSize SumSizes(std::span<const LayoutSize> items, float spacing);

/// What items need when they stand abreast.
LayoutSize LargestSize(std::span<const LayoutSize> items);

/// Places items one after another. Too little room shrinks them towards their minimum; spare room goes to the
/// flexible ones or, without any, before the line by the share `align`.
std::vector<Extent> ArrangeLine(std::span<const LayoutSize> items, Extent room, float spacing, float align);

/// Places one item across a line: a flexible one fills the room, another takes its preferred size as far as it fits.
Extent ArrangeAcross(const LayoutSize& item, Extent room, float align);

/// Breaks items into lines no longer than `room`, and returns how many each line holds (at least one).
std::vector<size_t> BreakIntoLines(std::span<const LayoutSize> items, float room, float spacing);

} // namespace velmora
