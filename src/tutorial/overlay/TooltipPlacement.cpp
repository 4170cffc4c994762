/*
 * Finds a guide bubble's vertical place by trying the spots just above and just below each thing
 * to keep in sight. ShiftClearOf makes that search, HasPlaceClearOf checks its answer, and
 * ScaleToFit repeats the check on ever smaller bubbles. Nothing is kept between calls.
 */
#include "tutorial/overlay/TooltipPlacement.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace velmora {
namespace {

Rect Moved(const Rect& rect, float up) {
    return {rect.min + Vec2{0, up}, rect.max + Vec2{0, up}};
}

bool CoversAny(const Rect& bubble, std::span<const Rect> keepInSight) {
    return std::ranges::any_of(keepInSight, [&](const Rect& thing) { return bubble.Overlaps(thing); });
}

} // namespace

bool LeavesInSight(const Rect& bubble, float up, std::span<const Rect> keepInSight) {
    return !CoversAny(Moved(bubble, up), keepInSight);
}

bool HasPlaceClearOf(const Rect& bubble, std::span<const Rect> keepInSight, const Rect& room, float gap) {
    const Rect moved = Moved(bubble, ShiftClearOf(bubble, keepInSight, room, gap));
    // The shift may be a fallback that still covers something, or a 0 given without a look at the
    // room, so both are tested here.
    return !CoversAny(moved, keepInSight) && moved.min.y >= room.min.y - 0.5f && moved.max.y <= room.max.y + 0.5f;
}

Rect ScaledAbout(const Rect& rect, Vec2 middle, float scale) {
    return {middle + (rect.min - middle) * scale, middle + (rect.max - middle) * scale};
}

float ScaleToFit(const Rect& bubble, Vec2 middle, std::span<const Rect> keepInSight, const Rect& room, float gap,
                 float smallest) {
    constexpr float kStep = 0.05f;
    if (HasPlaceClearOf(bubble, keepInSight, room, gap)) return 1;
    // The 0.001 keeps rounding in the repeated subtraction from skipping `smallest`: for 0.8 the
    // tries are 0.95, 0.9, 0.85 and 0.8.
    for (float scale = 1 - kStep; scale >= smallest - 0.001f; scale -= kStep) {
        if (HasPlaceClearOf(ScaledAbout(bubble, middle, scale), keepInSight, room, gap)) return scale;
    }
    return 1;
}

float ShiftClearOf(const Rect& bubble, std::span<const Rect> keepInSight, const Rect& room, float gap) {
    if (!CoversAny(bubble, keepInSight)) return 0;
    std::vector<float> ways;
    for (const Rect& thing : keepInSight) {
        // A bubble at y 100 to 200 over a thing at 150 to 250, with a gap of 10, may go 160 up or
        // 60 down; 60 down wins if the room allows it.
        ways.push_back(thing.max.y + gap - bubble.min.y);
        ways.push_back(thing.min.y - gap - bubble.max.y);
    }
    std::optional<float> nearest;
    for (const float up : ways) {
        const Rect moved = Moved(bubble, up);
        if (moved.min.y < room.min.y || moved.max.y > room.max.y || CoversAny(moved, keepInSight)) continue;
        // On a tie the earlier way stays, so above a thing goes before below it.
        if (!nearest || std::abs(up) < std::abs(*nearest)) nearest = up;
    }
    if (nearest) return *nearest;
    // No place leaves all in sight: those named first, and the first of all, the hole that she must tap, above all.
    return keepInSight.size() > 1 ? ShiftClearOf(bubble, keepInSight.first(keepInSight.size() - 1), room, gap) : 0;
}

} // namespace velmora
