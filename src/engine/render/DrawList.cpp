/*
 * Add and Copy collect quads in canvas units, with a binding at the same index that names the
 * page, clip and material of each. Finish then runs through them once, groups neighbours into
 * batches and writes into each quad its slot in the batch's pages and clips. A list is therefore
 * cleared, filled and finished, in that order.
 */
#include "engine/render/DrawList.h"

namespace velmora {
namespace {

// Gives the size of the vector when the item is missing, which is the index it would get if
// appended.
template <class T>
size_t IndexOf(const std::vector<T>& items, T item) {
    return static_cast<size_t>(std::ranges::find(items, item) - items.begin());
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from, size_t first, size_t count) {
    to.insert(to.end(), from.data() + first, from.data() + first + count);
}

/// A picture wholly outside its clip, as the parts of a scrolling backdrop that the screen does not show: left out, its
/// texture need not be uploaded. Its smoothed edge reaches a pixel beyond it.
bool IsClippedAway(const Quad& quad, const Clip& clip) {
    constexpr float kReach = 2;
    if (quad.kind != QuadKind::Picture) return false;
    const Rect bounds = Transform{quad.across, quad.up, quad.origin}.Bounds(kUnitRect);
    const Rect& shown = clip.outline.bounds;
    return bounds.min.x > shown.max.x + kReach || bounds.max.x < shown.min.x - kReach ||
           bounds.min.y > shown.max.y + kReach || bounds.max.y < shown.min.y - kReach;
}

} // namespace

void DrawList::Clear() {
    quads.clear();
    bindings.clear();
    batches.clear();
}

void DrawList::Add(const Mesh& mesh, const DrawState& state) {
    for (size_t index = 0; index < mesh.Quads().size(); ++index) {
        Quad quad = mesh.Quads()[index];
        quad.origin = state.toCanvas.Apply(quad.origin);
        // The edges are directions, so they take the transform without its translation; only the
        // origin is moved as a point.
        quad.across = state.toCanvas.ApplyToVector(quad.across);
        quad.up = state.toCanvas.ApplyToVector(quad.up);
        if (IsClippedAway(quad, *state.clip)) continue;
        quad.tint = quad.isTinted ? state.tint : state.plainTint;
        quads.push_back(quad);
        bindings.push_back({mesh.Pages()[index], state.clip, state.material, state.sheetAlpha});
    }
}

// The other list must not be this one, as a vector cannot insert a range of itself. Slots copied
// with the quads are stale until Finish rewrites them.
void DrawList::Copy(const DrawList& other, size_t first, size_t count) {
    Append(quads, other.quads, first, count);
    Append(bindings, other.bindings, first, count);
}

void DrawList::Finish() {
    // Shared by all lists, so a number is not used twice, even when one list is finished again.
    static uint64_t lastRevision = 0;
    revision = ++lastRevision;
    for (size_t i = 0; i < quads.size(); ++i) {
        // Only the last batch is tried, since joining an earlier one would draw the quad beneath
        // those in between.
        if (!batches.empty() && TryJoin(batches.back(), bindings[i], quads[i])) continue;
        batches.push_back({.first = i,
                           .clips = {bindings[i].clip},
                           .material = bindings[i].material,
                           .sheetAlpha = bindings[i].sheetAlpha});
        // Cannot fail: the new batch has this quad's material, opacity and clip, and no pages yet.
        TryJoin(batches.back(), bindings[i], quads[i]);
    }
}

bool DrawList::TryJoin(Batch& batch, const Binding& binding, Quad& quad) {
    if (binding.material != batch.material || binding.sheetAlpha != batch.sheetAlpha) return false;
    const size_t slot = binding.page ? IndexOf(batch.pages, binding.page) : 0;
    const size_t clip = IndexOf(batch.clips, binding.clip);
    // With 8 pages held, a ninth gets index 8 and is refused, while one already held still fits.
    // Each refusal comes before the batch is altered, so the caller can simply start another.
    if (slot == Batch::kMaxTextures || clip == Batch::kMaxClips) return false;
    if (clip == batch.clips.size()) {
        // The clips of a batch may differ in outline, but they share one stencil.
        if (binding.clip->stencil != batch.clips.front()->stencil) return false;
        batch.clips.push_back(binding.clip);
    }
    if (binding.page && slot == batch.pages.size()) batch.pages.push_back(binding.page);
    quad.slot = static_cast<uint8_t>(slot);
    quad.clip = static_cast<uint8_t>(clip);
    ++batch.count;
    return true;
}

bool DrawList::PollMaterials() {
    bool hasChanged = false;
    for (Batch& batch : batches) {
        // A shining material counts as changed at every call. Others count at the first call after
        // Finish, when no values are stored yet, and then when a field differs.
        if (!batch.material || (batch.material->shine == 0 && batch.materialValues == *batch.material)) continue;
        batch.materialValues = *batch.material;
        hasChanged = true;
    }
    return hasChanged;
}

} // namespace velmora
