#pragma once

#include <memory>
#include <vector>

#include "base/Geometry.h"
#include "engine/text/LineBreaker.h"

namespace velmora {

/// A shaped text set in a box. Positions count from the top left corner of the box with y growing downward, and
/// indices count UTF-16 units of the source text, markup included.
class TextLayout {
public:
    /// A cluster at its place on a line.
    struct Placed {
        const TextCluster* cluster = nullptr;
        float left = 0;
        int line = 0;
    };
    /// The gap before a character, where a caret would stand.
    struct Caret {
        float x = 0;
        int line = 0;
    };
    /// A stretch of one line.
    struct Stretch {
        float left = 0;
        float right = 0;
        int line = 0;
    };

    TextLayout(std::shared_ptr<const ShapedText> text, const TextBox& box);

    /// The size of a text at its full font size, wrapped at the width of the box if the box wraps.
    static Vec2 Measure(const ShapedText& text, const TextBox& box);

    const ShapedText& Text() const { return *text; }
    const TextBox& Box() const { return box; }
    /// The lines that are shown.
    const std::vector<TextLine>& Lines() const { return lines; }
    /// Line by line, from left to right.
    const std::vector<Placed>& Clusters() const { return placed; }
    /// Below 1 when the text was shrunk to fit.
    float Scale() const { return scale; }
    Vec2 Size() const;
    /// How much of the source text is shown.
    int ShownLength() const;
    bool Spills() const;

    Caret CaretAt(int index) const;
    /// The index of the gap nearest to a point.
    int IndexAt(Vec2 point) const;
    /// What a selection covers; several pieces on a line that mixes directions.
    std::vector<Stretch> Stretches(int from, int to) const;

private:
    std::vector<TextLine> Break() const;
    size_t LinesThatFit() const;
    bool Fits() const;
    void Shrink();
    void Cut();
    void PlaceLines();
    void PlaceClusters(int lineIndex);
    float Width(const Placed& item) const { return item.cluster->advance * scale; }

    std::shared_ptr<const ShapedText> text;
    TextBox box;
    float scale = 1;
    std::vector<TextLine> lines;
    std::vector<Placed> placed;
};

} // namespace velmora
