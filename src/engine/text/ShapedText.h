#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "base/Geometry.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"
#include "engine/text/TextStyle.h"

namespace velmora {

/// A stretch of text in one font, size and colour.
struct TextRun {
    FontChoice face;
    float size = 0;
    std::optional<Color> color;
};

struct ShapedGlyph {
    uint32_t id = 0;
    /// From the left end of its cluster on the baseline.
    Vec2 offset;
};

/// Characters whose glyphs stay together: the smallest thing that lines break between.
struct TextCluster {
    enum class Break : uint8_t { Never, Allowed, Forced };

    /// Its stretch of the source text, in UTF-16 units.
    int index = 0;
    int endIndex = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
    int run = 0;
    float advance = 0;
    Break breakAfter = Break::Never;
    bool isSpace = false;
    /// Bidirectional embedding levels: odd ones run right to left.
    uint8_t level = 0;
    uint8_t paragraphLevel = 0;

    bool IsRightToLeft() const { return level % 2 != 0; }
};

/// A text turned into glyphs, in logical order and not yet broken into lines.
struct ShapedText {
    /// Shapes a text, or shares the result of a recent call with the same arguments.
    static std::shared_ptr<const ShapedText> Get(std::string_view text, const TextStyle& style);

    std::vector<TextCluster> clusters;
    std::vector<ShapedGlyph> glyphs;
    std::vector<TextRun> runs;
    /// What ends a line that was cut short.
    TextCluster ellipsis;
    float size = 0;
    /// In ems.
    float capHeight = 0;
    int endIndex = 0;
    bool hasRightToLeft = false;
};

} // namespace velmora
