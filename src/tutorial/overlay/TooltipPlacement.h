#pragma once

#include <span>

#include "base/Geometry.h"

namespace velmora {

/// How far up (or down, below 0) a guide's bubble must go so that it covers none of what it speaks of: 0 when it
/// covers nothing where the script put it; else it goes just above or just below one of those things, to the nearest
/// place that covers none of them and lies within `room`. Where there is none, it goes to the nearest that leaves the
/// first of them in sight, and where there is none of those either it stays. All in canvas units.
float ShiftClearOf(const Rect& bubble, std::span<const Rect> keepInSight, const Rect& room, float gap);

/// Whether the bubble, moved up by `up`, leaves all of them in sight.
bool LeavesInSight(const Rect& bubble, float up, std::span<const Rect> keepInSight);

} // namespace velmora
