#pragma once

#include <cstdint>

#include "engine/ui/graphics/Image.h"

namespace velmora {

/// Lets copies of a counter's icon fall from it, more for a greater `size`. None for a hidden icon or a size below 1.
void IfSpendingSpawnParticles(const Image& icon, int64_t size);

/// Dollars go by the thousand: a trickle up to 9,999, and a full burst beyond.
int64_t DollarSpendingSize(int64_t spent);

} // namespace velmora
