#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <thread>
#include <utility>
#include <vector>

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

/// Glyphs made over as many frames as their distance fields take on a thread of their own, for texts that will show
/// soon but not yet: the frames in between pay only for their outlines.
class GlyphBatch {
public:
    /// Traces those that are not kept yet, from the first up to the `most`th new one, and starts on their fields.
    GlyphBatch(std::span<const GlyphOfFont> glyphs, size_t most);
    GlyphBatch(const GlyphBatch&) = delete;
    ~GlyphBatch();

    /// Keeps the glyphs once their fields are done, unless a text that showed first has made them, and tells whether
    /// they are kept.
    bool TryFinish();
    /// How many of the glyphs it was given it has taken.
    size_t TakenCount() const { return takenCount; }

private:
    struct Traced;

    std::vector<Traced> traced;
    size_t takenCount = 0;
    std::atomic<bool> isWorkedOut = false;
    bool isKept = false;
    std::jthread worker;
};

} // namespace velmora
