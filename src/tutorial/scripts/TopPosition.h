#pragma once

#include "base/Geometry.h"

namespace velmora {

/// Where a feature's guide puts her big bubble: `offset` below the top of the screen, in the units of
/// `Tutorial::ShowBigTooltip`, which count from the bottom of a screen `Tutorial::kTooltipReferenceHeight` tall.
Vec2 GetTopPosition(float offset);

} // namespace velmora
