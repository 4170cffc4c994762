#pragma once

#include <vector>

#include "engine/render/Batch.h"
#include "engine/render/Mesh.h"

namespace velmora {

/// How a graphic's mesh enters a draw list.
struct DrawState {
    Transform toCanvas{};
    /// For the quads that take the graphic's colour, and for those that keep their own.
    PackedColor tint{};
    PackedColor plainTint{};
    const Clip* clip = nullptr;
    const Material* material = nullptr;
    float sheetAlpha = 1;
};

/// A picture of the canvas as quads, back to front, and the draw calls that they need.
/// It points into the graphics and masks that it was made of, so it is good until one of them changes.
class DrawList {
public:
    void Clear();
    void Add(const Mesh& mesh, const DrawState& state);
    /// Takes over a run of another list's quads.
    void Copy(const DrawList& other, size_t first, size_t count);
    /// Groups the quads into batches, once they are all there.
    void Finish();

    /// Whether a material has changed since the last call, or moves by itself.
    bool PollMaterials();

    const std::vector<Quad>& Quads() const { return quads; }
    const std::vector<Batch>& Batches() const { return batches; }
    /// Differs between any two finished lists.
    uint64_t Revision() const { return revision; }

private:
    struct Binding {
        const TexturePage* page;
        const Clip* clip;
        const Material* material;
        float sheetAlpha;
    };

    static bool TryJoin(Batch& batch, const Binding& binding, Quad& quad);

    std::vector<Quad> quads;
    std::vector<Binding> bindings;
    std::vector<Batch> batches;
    uint64_t revision = 0;
};

} // namespace velmora
