#pragma once

#include <cstdint>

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

} // namespace velmora
