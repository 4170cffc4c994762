#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "base/Geometry.h"
#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace velmora {

/// A glyph ready to draw at any size: a distance field, or a picture for a coloured font.
struct GlyphImage {
    /// How far a distance field reaches beyond the outline, in ems.
    static constexpr float kSpread = 10.0f / 64;

    /// Empty for a glyph without ink.
    TexturePtr texture;
    /// Where the texture goes, in ems from the pen.
    Rect bounds;
};

/// Makes the image of a glyph at its first use, and keeps it.
const GlyphImage& CachedGlyph(const Font& font, uint32_t glyph);

using GlyphOfFont = std::pair<const Font*, uint32_t>;

/// Makes the images of those glyphs that are not kept yet, working out their distance fields side by side on threads,
/// so that a text's first frame does not make them one after another on the main thread.
void MakeGlyphs(std::span<const GlyphOfFont> glyphs);

} // namespace velmora
