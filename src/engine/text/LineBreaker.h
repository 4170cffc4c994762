#pragma once

#include <vector>

#include "engine/text/ShapedText.h"

namespace velmora {

/// One line of a text. Its indices count UTF-16 units of the source text.
struct TextLine {
    int firstIndex = 0;
    int endIndex = 0;
    int firstCluster = 0;
    int endCluster = 0;
    /// Without the spaces that end it.
    float width = 0;
    /// The largest font size on it.
    float size = 0;
    /// It ends inside a word that was too long for any line.
    bool splitsWord = false;
    bool hasEllipsis = false;

    // Filled in when the line is placed, from the top left corner of the box with y growing downward.
    float left = 0;
    float top = 0;
    float height = 0;
    float baseline = 0;
};

/// Fills lines greedily. There is always at least one, and an empty one follows a final line break.
std::vector<TextLine> BreakLines(const ShapedText& text, float width);

/// Drops clusters from the end of a line until the rest, with an ellipsis if it has one, fits the width.
void CutLine(const ShapedText& text, TextLine& line, float width);

} // namespace velmora
