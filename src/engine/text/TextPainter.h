#pragma once

#include "engine/render/Mesh.h"
#include "engine/text/TextLayout.h"

namespace velmora {

/// How a text is coloured and decorated. Lengths are in units.
struct TextLook {
    /// From the top of a capital to the baseline; unless it is all white, it replaces the graphic's colour.
    Paint gradient;
    float outline = 0;
    Color outlineColor = Color::Black();
    Color shadow = Color::Clear();
    Vec2 shadowOffset;
    float shadowBlur = 0;
    bool strike = false;
};

/// Adds the quads of a text whose box has its top left corner at `corner`.
void PaintText(const TextLayout& layout, const TextLook& look, Vec2 corner, Mesh& mesh);

} // namespace velmora
