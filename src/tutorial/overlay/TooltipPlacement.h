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

/// Whether the bubble has a place above or below that covers none of those things.
bool HasPlaceClearOf(const Rect& bubble, std::span<const Rect> keepInSight, const Rect& room, float gap);

/// The bubble drawn smaller about `middle`, so that it finds a place clear of all those things where at its full size
/// there is none: the largest of the scales from 1 down to `smallest` that does, or 1 where none does.
float ScaleToFit(const Rect& bubble, Vec2 middle, std::span<const Rect> keepInSight, const Rect& room, float gap,
                 float smallest);

/// A rectangle drawn at a scale about a point.
Rect ScaledAbout(const Rect& rect, Vec2 middle, float scale);

} // namespace velmora
