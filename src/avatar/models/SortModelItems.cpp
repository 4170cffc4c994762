/*
 * Compares clothes by side and layer height, and sorts them with either that comparison or the
 * front layer alone.
 */
#include "avatar/models/SortModelItems.h"

#include <algorithm>

namespace velmora {
namespace {

/// One lies wholly behind the body and the other wholly in front of it.
bool AreOnOppositeSides(const WearBase& m1, const WearBase& m2) {
    return m1.HasFront() != m1.HasBack() && m1.HasFront() == m2.HasBack() && m1.HasBack() == m2.HasFront();
}

} // namespace

int SortModelItems::Compare(const WearBase& m1, const WearBase& m2) {
    // Here the lower `modelOrderIndex` goes first; equal ones fall through to the layers.
    if (AreOnOppositeSides(m1, m2) && m1.modelOrderIndex != m2.modelOrderIndex)
        return m1.modelOrderIndex - m2.modelOrderIndex;
    // Fronts at 30 and 20 give 20 - 30 = -10, so the higher goes first; backs run the other way.
    if (m1.HasFront() && m2.HasFront()) return m2.Front().zIndex - m1.Front().zIndex;
    return m1.Back().zIndex - m2.Back().zIndex;
}

void SortModelItems::Sort(std::vector<WearPtr>& clothes) {
    // An insertion sort: a garment moves forward past neighbours until one does not compare
    // greater, so ties keep their order.
    for (size_t next = 1; next < clothes.size(); ++next) {
        for (size_t i = next; i > 0 && Compare(*clothes[i], *clothes[i - 1]) < 0; --i)
            std::swap(clothes[i], clothes[i - 1]);
    }
}

void SortModelItems::SortByFirstLayers(std::vector<WearPtr>& clothes) {
    std::ranges::stable_sort(clothes, std::greater{}, [](const WearPtr& item) { return item->Front().zIndex; });
}

} // namespace velmora
