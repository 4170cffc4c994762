#pragma once

namespace velmora {

/// Where the pointing hand comes from: the right or the left edge, or from where it is.
enum class HandType { RightHand, LeftHand, MovingHand };

} // namespace velmora
