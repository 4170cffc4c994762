#include "engine/render/textures/DrawnSizes.h"

#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/textures/TexturePage.h"

namespace velmora {
namespace {

/// The longer of the two steps through the texture that one pixel's step right or up makes. The texture coordinates
/// run from the quad's origin along its two sides, so they change by the texels that a side spans over the pixels
/// that it spans.
float TexelsPerPixel(const Quad& quad, const TexturePage& page, float pixelsPerUnit) {
    const Vec2 across = quad.across * pixelsPerUnit, up = quad.up * pixelsPerUnit;
    const float area = across.x * up.y - across.y * up.x;
    if (area == 0) return 0;
    const float s = (quad.source[2] - quad.source[0]) * static_cast<float>(page.Width()) / area;
    const float t = (quad.source[3] - quad.source[1]) * static_cast<float>(page.Height()) / area;
    return std::max(std::hypot(s * up.y, t * across.y), std::hypot(s * up.x, t * across.x));
}

} // namespace

void NoteDrawnSizes(const DrawList& list, float pixelsPerUnit) {
    for (const Batch& batch : list.Batches()) {
        for (size_t index = batch.first; index < batch.first + batch.count; ++index) {
            const Quad& quad = list.Quads()[index];
            if (quad.kind != QuadKind::Picture || quad.slot >= batch.pages.size()) continue;
            const TexturePage& page = *batch.pages[quad.slot];
            if (!page.IsAtlas()) page.NoteDrawnAt(TexelsPerPixel(quad, page, pixelsPerUnit));
        }
    }
}

} // namespace velmora
