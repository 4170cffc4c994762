/*
 * Packs shaped clusters into lines and trims lines that are too wide. Each line starts at the
 * cluster where the one before it ended, so breaking neither loses a cluster nor uses one twice.
 * Cutting works later on a finished line and changes only its end and its width.
 */
#include "engine/text/LineBreaker.h"

#include <algorithm>

namespace velmora {
namespace {

// A box sized from a measured width has been through sums that may round it down.
constexpr float kRoundingSlack = 0.05f;

// The first line starts at index 0 even when markup precedes its first cluster. A blank line gets
// the size of the whole text, so it still has a height.
TextLine MakeLine(const ShapedText& text, int first, int end) {
    TextLine line{.firstIndex = text.endIndex, .endIndex = text.endIndex, .firstCluster = first, .endCluster = end};
    if (first < std::ssize(text.clusters)) line.firstIndex = first == 0 ? 0 : text.clusters[first].index;
    if (end < std::ssize(text.clusters)) line.endIndex = text.clusters[end].index;
    float pen = 0;
    for (int i = first; i < end; ++i) {
        const TextCluster& cluster = text.clusters[i];
        pen += cluster.advance;
        if (cluster.isSpace) continue;
        line.width = pen;
        line.size = std::max(line.size, text.runs[cluster.run].size);
    }
    if (line.size == 0) line.size = text.size;
    return line;
}

TextLine FillLine(const ShapedText& text, int first, float width) {
    const int count = static_cast<int>(text.clusters.size());
    int lastBreak = first;
    float pen = 0;
    for (int i = first; i < count; ++i) {
        const TextCluster& cluster = text.clusters[i];
        pen += cluster.advance;
        // A space may hang past the edge, and the first cluster is taken however wide it is, so
        // every line advances and BreakLines ends. With clusters of 40 and a width of 100, the
        // third reaches 120 and the line ends at the last allowed break, or right before that
        // cluster if there is none.
        if (pen > width + kRoundingSlack && i > first && !cluster.isSpace) {
            TextLine line = MakeLine(text, first, lastBreak > first ? lastBreak : i);
            line.splitsWord = lastBreak == first;
            return line;
        }
        if (cluster.breakAfter == TextCluster::Break::Forced) return MakeLine(text, first, i + 1);
        if (cluster.breakAfter == TextCluster::Break::Allowed) lastBreak = i + 1;
    }
    return MakeLine(text, first, count);
}

} // namespace

std::vector<TextLine> BreakLines(const ShapedText& text, float width) {
    const int count = static_cast<int>(text.clusters.size());
    std::vector<TextLine> lines = {FillLine(text, 0, width)};
    while (lines.back().endCluster < count) lines.push_back(FillLine(text, lines.back().endCluster, width));
    if (count > 0 && text.clusters.back().breakAfter == TextCluster::Break::Forced) {
        lines.push_back(MakeLine(text, count, count));
    }
    return lines;
}

void CutLine(const ShapedText& text, TextLine& line, float width) {
    const float tail = line.hasEllipsis ? text.ellipsis.advance : 0;
    int end = line.firstCluster;
    float pen = tail;
    line.width = tail;
    // With a width of 50, an ellipsis of 10 and clusters of 20, 5 (a space) and 20, the pen goes
    // 30, 35, 55: only the first cluster stays and the width is 30.
    for (int i = line.firstCluster; i < line.endCluster; ++i) {
        pen += text.clusters[i].advance;
        if (pen > width + kRoundingSlack) break;
        if (text.clusters[i].isSpace) continue;
        end = i + 1;
        line.width = pen;
    }
    line.endIndex = end > line.firstCluster ? text.clusters[end - 1].endIndex : line.firstIndex;
    line.endCluster = end;
}

} // namespace velmora
