/*
 * Finds the place nearest to the middle and then lets the swipe's direction offer the one beside
 * it; `selected` must be a valid index unless `offsets` is empty.
 */
#include "home/club/ClubSnap.h"

#include <cmath>

namespace velmora {

int SnapIndex(std::span<const float> offsets, int selected, float swipe) {
    constexpr float kReach = 0.8f;
    const int count = static_cast<int>(offsets.size());
    int nearest = selected;
    for (int index = 0; index < count; ++index) {
        if (std::abs(offsets[index]) < std::abs(offsets[nearest])) nearest = index;
    }
    const int neighbour = nearest + (swipe > 0) - (swipe < 0);
    if (neighbour < 0 || neighbour >= count) return nearest;
    const float spacing = std::abs(offsets[neighbour] - offsets[nearest]);
    // With places 100 apart, a swipe of 25 to the right leaves the nearest at 25 and its neighbour
    // at -75, and 75 < 80 picks the neighbour. Without a swipe both are the same place, and it
    // stays.
    return std::abs(offsets[neighbour]) < kReach * spacing ? neighbour : nearest;
}

} // namespace velmora
