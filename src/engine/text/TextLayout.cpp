/*
 * Fits shaped text into a box, then answers questions about carets, clicks and selections from the
 * places of its clusters. The constructor breaks lines, shrinks them if allowed, cuts them unless
 * they may spill, and places them, in that order. Until then line widths and sizes are unscaled
 * and the checks multiply by the scale; placing scales them for good, so it must run once and
 * last. Placed clusters point into the shaped text, which the layout keeps alive.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace velmora {
namespace {

// In ems, and the same for every font, so that a fallback never moves a line.
constexpr float kLineHeight = 1.25f;
// The part of a line's height that holds next to no ink, and so may stick out of a box.
constexpr float kEmptyLeading = 0.25f;
constexpr float kWidthSlack = 0.5f;
// Each step halves the range of scales, so six leave a 64th of it.
constexpr int kShrinkSteps = 6;

float Height(std::span<const TextLine> lines, float lineSpacing) {
    float height = 0;
    // Spacing counts between lines only: two lines of size 20 at a spacing of 1.2 take 30 and 25.
    for (const TextLine& line : lines) height += line.size * kLineHeight * (&line == &lines.back() ? 1 : lineSpacing);
    return height;
}

float Widest(std::span<const TextLine> lines) {
    // The maximum of an empty range is undefined, so there must be at least one line.
    return std::ranges::max(lines, {}, &TextLine::width).width;
}

/// How far into the free room of a box the text starts; `third` is 0, 1 or 2.
float Align(float room, float used, int third) {
    // Without a bound there is no middle or far end, so the text starts at 0. Text larger than the
    // box can start outside it: 120 centred in 100 starts at -10.
    return std::isfinite(room) ? (room - used) * static_cast<float>(third) / 2 : 0;
}

/// Turns logical order into visual order by reversing ever wider stretches, from the deepest level up.
void Reorder(std::span<TextLayout::Placed> line) {
    int deepest = 0;
    for (const auto& item : line) deepest = std::max<int>(deepest, item.cluster->level);
    // With levels 1 2 2 1 for A b c D, level 2 gives A c b D, and level 1 then gives D b c A.
    for (int level = deepest; level > 0; --level) {
        const auto isInside = [level](const TextLayout::Placed& item) { return item.cluster->level >= level; };
        for (auto end = line.begin(); end != line.end();) {
            const auto start = std::find_if(end, line.end(), isInside);
            end = std::find_if_not(start, line.end(), isInside);
            std::reverse(start, end);
        }
    }
}

} // namespace

// Break reads text, box and scale, so the class has to declare these members before lines.
TextLayout::TextLayout(std::shared_ptr<const ShapedText> shaped, const TextBox& room)
    : text(std::move(shaped)), box(room), lines(Break()) {
    if (box.minScale < 1 && !Fits()) Shrink();
    if (box.overflow != TextOverflow::Spill) Cut();
    PlaceLines();
}

Vec2 TextLayout::Measure(const ShapedText& text, const TextBox& box) {
    std::vector<TextLine> lines = BreakLines(text, box.wrap ? box.width : TextBox::kUnbounded);
    const bool isLimited = box.maxLines > 0 && (box.overflow != TextOverflow::Spill || box.minScale < 1);
    if (isLimited && std::ssize(lines) > box.maxLines) lines.resize(box.maxLines);
    return {Widest(lines), Height(lines, box.lineSpacing)};
}

Vec2 TextLayout::Size() const {
    return {Widest(lines), Height(lines, box.lineSpacing)};
}

int TextLayout::ShownLength() const {
    return lines.back().endIndex;
}

bool TextLayout::Spills() const {
    if (text->clusters.empty()) return false;
    const Vec2 size = Size();
    return size.x > box.width + kWidthSlack || size.y - kEmptyLeading * lines.back().size > box.height + kWidthSlack;
}

std::vector<TextLine> TextLayout::Break() const {
    // Clusters keep their unscaled widths, so the box is widened instead: at a scale of 0.5 a box
    // of 100 breaks at 200.
    return BreakLines(*text, box.wrap ? box.width / scale : TextBox::kUnbounded);
}

size_t TextLayout::LinesThatFit() const {
    size_t count = 0;
    float top = 0;
    for (const TextLine& line : lines) {
        // At scale 1 and spacing 1, two lines of size 20 are 50 high but fit in 45, because the
        // second needs only 25 + 20.
        if ((top + line.size * (kLineHeight - kEmptyLeading)) * scale > box.height + kWidthSlack) break;
        top += line.size * kLineHeight * box.lineSpacing;
        ++count;
    }
    return box.maxLines > 0 ? std::min<size_t>(count, box.maxLines) : count;
}

bool TextLayout::Fits() const {
    // A split word fails too, so text shrinks further to keep its words whole.
    return LinesThatFit() == lines.size() && Widest(lines) * scale <= box.width + kWidthSlack &&
           std::ranges::none_of(lines, &TextLine::splitsWord);
}

void TextLayout::Shrink() {
    // The floor keeps Break from dividing by zero. The smallest scale is taken without a test, so
    // the text may still be too large for Cut to deal with afterwards.
    float fitting = std::max(box.minScale, 0.01f);
    float tooLarge = 1;
    for (int step = 0; step < kShrinkSteps; ++step) {
        scale = (fitting + tooLarge) / 2;
        lines = Break();
        (Fits() ? fitting : tooLarge) = scale;
    }
    // The last scale tried may have been too large, so the lines are broken again at the one kept.
    scale = fitting;
    lines = Break();
}

void TextLayout::Cut() {
    const size_t kept = std::max<size_t>(LinesThatFit(), 1);
    // Dropping only the empty line after a final line break loses no text and so earns no
    // ellipsis.
    const bool dropsText = kept < lines.size() && lines[kept].firstCluster < std::ssize(text->clusters);
    lines.resize(kept);
    const bool marksCuts = box.overflow == TextOverflow::Ellipsis;
    for (TextLine& line : lines) {
        const bool needsMark = marksCuts && dropsText && &line == &lines.back();
        if (!needsMark && line.width * scale <= box.width + kWidthSlack) continue;
        // The word that was wrapped away fills the room up to the ellipsis.
        while (needsMark && line.endCluster < std::ssize(text->clusters) &&
               text->clusters[line.endCluster - 1].breakAfter != TextCluster::Break::Forced) {
            ++line.endCluster;
        }
        // Has to be set before CutLine, which reserves room for the ellipsis by it.
        line.hasEllipsis = marksCuts;
        CutLine(*text, line, box.width / scale);
    }
}

void TextLayout::PlaceLines() {
    for (TextLine& line : lines) {
        line.width *= scale;
        line.size *= scale;
    }
    const int align = static_cast<int>(box.align);
    float top = Align(box.height, Height(lines, box.lineSpacing), align / 3);
    placed.reserve(lines.back().endCluster + 1);
    for (int index = 0; TextLine & line : lines) {
        line.left = Align(box.width, line.width, align % 3);
        line.top = top;
        // Size 20 gives a height of 25; a cap height of 0.7 then puts the baseline at 19.5, with
        // 5.5 clear above and below the capitals.
        line.height = line.size * kLineHeight;
        // Capitals stand in the middle of the line, which is what looks centred on a button.
        line.baseline = top + (line.height + line.size * text->capHeight) / 2;
        top += line.height * box.lineSpacing;
        PlaceClusters(index++);
    }
}

void TextLayout::PlaceClusters(int lineIndex) {
    const TextLine& line = lines[lineIndex];
    const auto clusters = std::span(text->clusters).subspan(line.firstCluster, line.endCluster - line.firstCluster);
    const bool rightToLeft = !clusters.empty() && clusters.front().paragraphLevel != 0;
    size_t inked = clusters.size();
    while (inked > 0 && clusters[inked - 1].isSpace) --inked;

    const auto start = std::ssize(placed);
    for (const TextCluster& cluster : clusters.first(inked)) placed.push_back({&cluster, 0, lineIndex});
    if (text->hasRightToLeft) Reorder(std::span(placed).subspan(start));

    // The ellipsis and the closing spaces follow the direction of the paragraph, the spaces outside the line's width.
    const auto inkEnd = std::ssize(placed);
    if (line.hasEllipsis) placed.push_back({&text->ellipsis, 0, lineIndex});
    float pen = line.left;
    for (const TextCluster& cluster : clusters.subspan(inked)) {
        placed.push_back({&cluster, 0, lineIndex});
        if (rightToLeft) pen -= cluster.advance * scale;
    }
    // Ink, ellipsis, space 1, space 2 becomes space 2, space 1, ellipsis, ink. The pen has moved
    // left by the width of the spaces, so the ellipsis starts at the line's left edge.
    if (rightToLeft) {
        std::reverse(placed.begin() + inkEnd, placed.end());
        std::rotate(placed.begin() + start, placed.begin() + inkEnd, placed.end());
    }
    for (Placed& item : std::span(placed).subspan(start)) {
        item.left = pen;
        pen += Width(item);
    }
}

TextLayout::Caret TextLayout::CaretAt(int index) const {
    // Finds the last line that starts at or before the index, so where two lines meet the later
    // one gets the caret.
    const auto next = std::ranges::upper_bound(lines, index, {}, &TextLine::firstIndex);
    // The first line starts after whatever markup opens the text.
    const int line = std::max(static_cast<int>(next - lines.begin()) - 1, 0);
    const Placed* nearest = nullptr;
    // Lines are placed in turn, which keeps the items sorted by line as this search needs. Within
    // a line their order is visual, so each has to be compared.
    for (const Placed& item : std::ranges::equal_range(placed, line, {}, &Placed::line)) {
        const bool isBefore = item.cluster != &text->ellipsis && item.cluster->index <= index;
        if (isBefore && (!nearest || item.cluster->index > nearest->cluster->index)) nearest = &item;
    }
    if (!nearest) return {lines[line].left, line};

    const TextCluster& cluster = *nearest->cluster;
    const auto length = static_cast<float>(cluster.endIndex - cluster.index);
    // Index 5 in a cluster from 4 to 6 stands halfway across it. An index past the cluster's end,
    // as in markup or cut text, stays at its edge.
    const float part = std::min(static_cast<float>(index - cluster.index) / length, 1.0f);
    return {nearest->left + Width(*nearest) * (cluster.IsRightToLeft() ? 1 - part : part), line};
}

int TextLayout::IndexAt(Vec2 point) const {
    int line = 0;
    while (line + 1 < std::ssize(lines) && point.y >= lines[line + 1].top) ++line;
    const bool isLast = line + 1 == std::ssize(lines);

    int index = lines[line].firstIndex;
    float best = TextBox::kUnbounded;
    const auto consider = [&](float x, int candidate) {
        if (std::abs(x - point.x) >= best) return;
        best = std::abs(x - point.x);
        index = candidate;
    };
    for (const Placed& item : std::ranges::equal_range(placed, line, {}, &Placed::line)) {
        const TextCluster& cluster = *item.cluster;
        if (&cluster == &text->ellipsis) continue;
        const float right = item.left + Width(item);
        consider(cluster.IsRightToLeft() ? right : item.left, cluster.index);
        // The gap after the end of a line belongs to the next line.
        if (isLast || cluster.endIndex < lines[line].endIndex) {
            consider(cluster.IsRightToLeft() ? item.left : right, cluster.endIndex);
        }
    }
    return index;
}

std::vector<TextLayout::Stretch> TextLayout::Stretches(int from, int to) const {
    std::vector<Stretch> stretches;
    bool isOpen = false;
    for (const Placed& item : placed) {
        // A cluster that is partly inside counts whole: 2 to 5 takes in one at 1 to 3, but not one
        // at 5 to 6.
        const bool isInside = from < to && item.cluster->index < to && item.cluster->endIndex > from;
        if (isInside && isOpen && stretches.back().line == item.line) {
            stretches.back().right = item.left + Width(item);
        } else if (isInside) {
            stretches.push_back({item.left, item.left + Width(item), item.line});
        }
        // In mixed directions selected clusters can stand apart on a line, and the gap then starts
        // a new stretch.
        isOpen = isInside;
    }
    return stretches;
}

} // namespace velmora
