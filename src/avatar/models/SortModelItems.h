#pragma once

#include <vector>

#include "avatar/items/WearBase.h"

namespace velmora {

/// Orders clothes from the outermost inward. A comparison is negative when `m1` goes first.
class SortModelItems {
public:
    static int Compare(const WearBase& m1, const WearBase& m2);

    /// Sorts by `Compare`, which is not transitive and so must not be given to the standard sorts.
    static void Sort(std::vector<WearPtr>& clothes);
    /// The highest front first, and last those that have none.
    static void SortByFirstLayers(std::vector<WearPtr>& clothes);
};

} // namespace velmora
