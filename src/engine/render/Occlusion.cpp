#include "engine/render/Occlusion.h"

#include <algorithm>

namespace velmora {
namespace {

/// The part of an opaque box that it paints whole, and where it comes in the list.
struct Occluder {
    size_t quad;
    Rect rect;
};

bool Covers(const Rect& outer, const Rect& inner) {
    return outer.min.x <= inner.min.x && outer.min.y <= inner.min.y && outer.max.x >= inner.max.x &&
           outer.max.y >= inner.max.y;
}

Rect Inset(const Rect& rect, Vec2 by) {
    return {rect.min + by, rect.max - by};
}

/// A box of opaque paint, upright and filled, without a blur, a wedge or effects, in a clip without a shape.
bool IsOpaqueBox(const Quad& quad, const Batch& batch) {
    const bool isOpaque = std::ranges::all_of(quad.colors, [](PackedColor color) { return color.a == 255; }) &&
                          quad.tint.a == 255;
    const Clip& clip = *batch.clips[quad.clip];
    return quad.kind == QuadKind::Box && isOpaque && quad.source[2] == 0 && quad.source[3] == 0 &&
           quad.wedgeSweep >= 1 && quad.across.y == 0 && quad.up.x == 0 && batch.sheetAlpha >= 1 &&
           !batch.material && !clip.stencil.sprite && clip.outline.inner == Clip::Shape{} &&
           clip.outline.outer == Clip::Shape{};
}

/// Within its clip and short of its smoothed edges by `margin`: the box less its rounded corners, taken off across or
/// up, whichever leaves more.
Rect SolidPart(const Quad& quad, const Clip& clip, float margin) {
    const Rect box = Transform{quad.across, quad.up, quad.origin}.Bounds(kUnitRect).Intersection(clip.outline.bounds);
    const float radius = std::ranges::max(quad.shape);
    const Rect across = Inset(box, {radius + margin, margin});
    const Rect up = Inset(box, {margin, radius + margin});
    const auto area = [](const Rect& rect) { return rect.IsEmpty() ? 0.0f : rect.Width() * rect.Height(); };
    return area(across) >= area(up) ? across : up;
}

std::vector<Occluder> OccludersOf(const DrawList& list, float smallest, float margin) {
    std::vector<Occluder> occluders;
    for (const Batch& batch : list.Batches()) {
        for (size_t index = batch.first; index < batch.first + batch.count; ++index) {
            const Quad& quad = list.Quads()[index];
            if (!IsOpaqueBox(quad, batch)) continue;
            const Rect solid = SolidPart(quad, *batch.clips[quad.clip], margin);
            if (!solid.IsEmpty() && solid.Width() * solid.Height() >= smallest) occluders.push_back({index, solid});
        }
    }
    return occluders;
}

} // namespace

void FindOccluded(const DrawList& list, const Rect& shown, float pixelsPerUnit, std::vector<bool>& occluded) {
    const std::vector<Quad>& quads = list.Quads();
    occluded.assign(quads.size(), false);
    // Two pixels and two units: a box's edge is smoothed over a pixel and may be snapped to the next, and a picture's
    // smoothed edge reaches a pixel beyond it.
    const float margin = 2 + 2 / std::max(pixelsPerUnit, 1e-3f);
    const std::vector<Occluder> occluders = OccludersOf(list, shown.Width() * shown.Height() / 16, margin);
    if (occluders.empty()) return;
    // Back to front, each picture against the boxes that come after it.
    for (size_t index = 0; index < occluders.back().quad; ++index) {
        const Quad& quad = quads[index];
        if (quad.kind != QuadKind::Picture) continue;
        const Rect bounds = Transform{quad.across, quad.up, quad.origin}.Bounds(kUnitRect);
        const auto later = std::ranges::upper_bound(occluders, index, {}, &Occluder::quad);
        occluded[index] = std::any_of(later, occluders.end(), [&](const Occluder& box) {
            return Covers(box.rect, {bounds.min - Vec2{margin, margin}, bounds.max + Vec2{margin, margin}});
        });
    }
}

} // namespace velmora
