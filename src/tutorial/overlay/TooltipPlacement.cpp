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

float ShiftClearOf(const Rect& bubble, std::span<const Rect> keepInSight, const Rect& room, float gap) {
    if (!CoversAny(bubble, keepInSight)) return 0;
    std::vector<float> ways;
    for (const Rect& thing : keepInSight) {
        ways.push_back(thing.max.y + gap - bubble.min.y);
        ways.push_back(thing.min.y - gap - bubble.max.y);
    }
    std::optional<float> nearest;
    for (const float up : ways) {
        const Rect moved = Moved(bubble, up);
        if (moved.min.y < room.min.y || moved.max.y > room.max.y || CoversAny(moved, keepInSight)) continue;
        if (!nearest || std::abs(up) < std::abs(*nearest)) nearest = up;
    }
    if (nearest) return *nearest;
    // No place leaves all in sight: those named first, and the first of all, the hole that she must tap, above all.
    return keepInSight.size() > 1 ? ShiftClearOf(bubble, keepInSight.first(keepInSight.size() - 1), room, gap) : 0;
}

} // namespace velmora
