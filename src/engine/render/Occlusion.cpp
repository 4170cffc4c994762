#include "engine/render/Occlusion.h"

#include <algorithm>
#include <array>
#include <span>

namespace velmora {
namespace {

/// The part of an opaque box that it paints whole, and where it comes in the list.
struct Occluder {
    size_t quad;
    Rect rect;
};

/// A picture under more boxes than this, with what they leave of it in more pieces than this, counts as shown.
constexpr size_t kMostPieces = 16;

/// Adds what lies outside `hole` of a rectangle, in up to four pieces.
void Subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& pieces) {
    const Rect overlap = rect.Intersection(hole);
    if (overlap.IsEmpty()) {
        pieces.push_back(rect);
        return;
    }
    for (const Rect& piece : {Rect{rect.min, {rect.max.x, overlap.min.y}}, Rect{{rect.min.x, overlap.max.y}, rect.max},
                              Rect{{rect.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}},
                              Rect{{overlap.max.x, overlap.min.y}, {rect.max.x, overlap.max.y}}}) {
        if (!piece.IsEmpty()) pieces.push_back(piece);
    }
}

/// A box of opaque paint, upright and filled, without a blur, a wedge or effects, in a clip without a shape.
bool IsOpaqueBox(const Quad& quad, const Clip& clip, const Material* material, float sheetAlpha) {
    const bool isOpaque =
        std::ranges::all_of(quad.colors, [](PackedColor color) { return color.a == 255; }) && quad.tint.a == 255;
    return quad.kind == QuadKind::Box && isOpaque && quad.source[2] == 0 && quad.source[3] == 0 &&
           quad.wedgeSweep >= 1 && quad.across.y == 0 && quad.up.x == 0 && sheetAlpha >= 1 && !material &&
           !clip.stencil.sprite && clip.outline.inner == Clip::Shape{} && clip.outline.outer == Clip::Shape{};
}

bool IsOpaqueBox(const Quad& quad, const Batch& batch) {
    return IsOpaqueBox(quad, *batch.clips[quad.clip], batch.material, batch.sheetAlpha);
}

/// Two pixels and two units: a box's edge is smoothed over a pixel and may be snapped to the next, and a picture's
/// smoothed edge, or its clip's, reaches a pixel beyond it.
float MarginAt(float pixelsPerUnit) {
    return 2 + 2 / std::max(pixelsPerUnit, 1e-3f);
}

/// Those of a rectangle's sides that lie inside the view move in by `margin`; those that reach its edge or past it
/// come to the edge, since nothing beyond it is drawn.
Rect WithinView(const Rect& rect, const Rect& shown, float margin) {
    return {{rect.min.x <= shown.min.x ? shown.min.x : rect.min.x + margin,
             rect.min.y <= shown.min.y ? shown.min.y : rect.min.y + margin},
            {rect.max.x >= shown.max.x ? shown.max.x : rect.max.x - margin,
             rect.max.y >= shown.max.y ? shown.max.y : rect.max.y - margin}};
}

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

/// What the box paints whole, within its clip and the view and short of its smoothed edges: the box less its rounded
/// corners, taken off its top and bottom, or off its sides.
std::array<Rect, 2> SolidParts(const Quad& quad, const Clip& clip, const Rect& shown, float margin) {
    const Rect box = Transform{quad.across, quad.up, quad.origin}.Bounds(kUnitRect);
    const auto [topLeft, topRight, bottomRight, bottomLeft] = quad.shape;
    const float top = std::max(topLeft, topRight), bottom = std::max(bottomLeft, bottomRight);
    const float left = std::max(topLeft, bottomLeft), right = std::max(topRight, bottomRight);
    // The quad's top is where its `up` side leads, its right where `across` does.
    const bool isUp = quad.up.y >= 0, isRightward = quad.across.x >= 0;
    const Rect lessRows{{box.min.x, box.min.y + (isUp ? bottom : top)}, {box.max.x, box.max.y - (isUp ? top : bottom)}};
    const Rect lessColumns{{box.min.x + (isRightward ? left : right), box.min.y},
                           {box.max.x - (isRightward ? right : left), box.max.y}};
    const auto solid = [&](const Rect& part) {
        return WithinView(part.Intersection(clip.outline.bounds), shown, margin);
    };
    return {solid(lessRows), solid(lessColumns)};
}

std::vector<Occluder> OccludersOf(const DrawList& list, const Rect& shown, float margin) {
    const float smallest = Area(shown) / 16;
    std::vector<Occluder> occluders;
    for (const Batch& batch : list.Batches()) {
        for (size_t index = batch.first; index < batch.first + batch.count; ++index) {
            const Quad& quad = list.Quads()[index];
            if (!IsOpaqueBox(quad, batch)) continue;
            for (const Rect& solid : SolidParts(quad, *batch.clips[quad.clip], shown, margin)) {
                if (Area(solid) >= smallest) occluders.push_back({index, solid});
            }
        }
    }
    return occluders;
}

/// Where a picture may change pixels: within its clip and the view, and a smoothed edge beyond its own.
Rect ReachOf(const Quad& quad, const Clip& clip, const Rect& shown, float margin) {
    const Rect bounds =
        Transform{quad.across, quad.up, quad.origin}.Bounds(kUnitRect).Intersection(clip.outline.bounds);
    return Rect{bounds.min - Vec2{margin, margin}, bounds.max + Vec2{margin, margin}}.Intersection(shown);
}

/// Whether the boxes together paint the whole of `reach`, as a panel's sheet and the footer over it do. Two that only
/// meet leave a seam of their smoothed edges, which their margins keep open.
bool IsCoveredWhole(const Rect& reach, std::span<const Occluder> boxes, std::vector<Rect>& left,
                    std::vector<Rect>& next) {
    left.assign(1, reach);
    for (const Occluder& box : boxes) {
        next.clear();
        for (const Rect& piece : left) Subtract(piece, box.rect, next);
        std::swap(left, next);
        if (left.empty()) return true;
        if (left.size() > kMostPieces) return false;
    }
    return false;
}

} // namespace

void FindOccluded(const DrawList& list, const Rect& shown, float pixelsPerUnit, std::vector<bool>& occluded) {
    const std::vector<Quad>& quads = list.Quads();
    occluded.assign(quads.size(), false);
    const float margin = MarginAt(pixelsPerUnit);
    const std::vector<Occluder> occluders = OccludersOf(list, shown, margin);
    if (occluders.empty()) return;
    // Each picture against the boxes that are drawn after it.
    std::vector<Rect> left, next;
    for (const Batch& batch : list.Batches()) {
        for (size_t index = batch.first; index < batch.first + batch.count && index < occluders.back().quad; ++index) {
            const Quad& quad = quads[index];
            if (quad.kind != QuadKind::Picture) continue;
            const Rect reach = ReachOf(quad, *batch.clips[quad.clip], shown, margin);
            const auto later = std::ranges::upper_bound(occluders, index, {}, &Occluder::quad);
            occluded[index] = IsCoveredWhole(reach, {later, occluders.end()}, left, next);
        }
    }
}

bool PaintsWhole(const Quad& quad, const DrawState& state, const Rect& shown, float pixelsPerUnit) {
    if (!IsOpaqueBox(quad, *state.clip, state.material, state.sheetAlpha)) return false;
    return std::ranges::any_of(SolidParts(quad, *state.clip, shown, MarginAt(pixelsPerUnit)), [&](const Rect& solid) {
        return solid.min.x <= shown.min.x && solid.min.y <= shown.min.y && solid.max.x >= shown.max.x &&
               solid.max.y >= shown.max.y;
    });
}

} // namespace velmora
