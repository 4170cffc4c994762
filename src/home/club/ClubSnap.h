#pragma once

#include <span>

namespace velmora {

/// The place at which a swipe comes to rest: the nearest, or its neighbour once the swipe has gone a fifth of the way.
/// `offsets` are the places' distances to the right of the middle of the view, the rightmost place first.
int SnapIndex(std::span<const float> offsets, int selected, float swipe);

} // namespace velmora
