/*
 * Lays out short texts and checks where lines start, how clusters are ordered, what is cut or
 * shrunk and where the caret stands. A string is first shaped into glyphs and clusters, which are
 * shared through a cache, and the layout then fits that shaped text into a box. Expected indices
 * are UTF-16 positions in the source, so most emoji count as two or more. The last test draws
 * contours straight into a distance field.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "base/Unicode.h"
#include "engine/text/DistanceField.h"

namespace velmora {
namespace {

using Indices = std::vector<int>;

TextLayout Set(std::string_view text, const TextBox& box = {}, const TextStyle& style = {}) {
    return {ShapedText::Get(text, style), box};
}

float WidthOf(std::string_view text, const TextStyle& style = {}) {
    return Set(text, {}, style).Size().x;
}

Indices LineStarts(const TextLayout& layout) {
    Indices starts;
    for (const TextLine& line : layout.Lines()) starts.push_back(line.firstIndex);
    return starts;
}

// Nothing is sorted here: the layout's clusters are taken in the order they come, which the tests
// expect to be the order on screen.
Indices LeftToRight(const TextLayout& layout, int line = 0) {
    Indices order;
    for (const auto& item : layout.Clusters()) {
        if (item.line == line) order.push_back(item.cluster->index);
    }
    return order;
}

} // namespace

TEST(TextLayout, BreaksAtWordsAndLineEndsAndOnlyThenInsideAWord) {
    EXPECT_EQ(LineStarts(Set("one two three", {.width = WidthOf("one two")})), (Indices{0, 8}));
    EXPECT_EQ(LineStarts(Set("one two three", {.width = 10, .wrap = false})), (Indices{0}));
    // "\r\n" is one break, so the empty second line starts at 3, and the final "\n" opens an empty
    // line at 6, past the last character.
    EXPECT_EQ(LineStarts(Set("a\r\n\nb\n")), (Indices{0, 3, 4, 6}));
    EXPECT_EQ(LineStarts(Set("mmmmm", {.width = WidthOf("mm") + 1})), (Indices{0, 2, 4}));
    // Even a width below zero leaves one cluster on each line, and the dancer with her skin tone
    // is one cluster of four units.
    EXPECT_EQ(LineStarts(Set("💃🏽💃", {.width = -5})), (Indices{0, 4}));
    // The space at 9 stays on the line of the flag before it, so the last line starts at 10 and
    // not at 9.
    EXPECT_EQ(LineStarts(Set("🇫🇷\uFFFF🇩🇪 \uFFFF", {.width = -5})), (Indices{0, 4, 5, 10}));
    EXPECT_EQ(LineStarts(Set("")), (Indices{0}));
}

TEST(TextLayout, AlignsInNineWays) {
    const Vec2 size = Set("Rose ").Size();
    for (int align = 0; align < 9; ++align) {
        const TextLine line = Set("Rose ", {.width = 200, .height = 100, .align = TextAlign{align}}).Lines()[0];
        // The remainder picks the column and the quotient the row: align 5 is column 2, row 1, so
        // all the spare width lies to the left and half the spare height above.
        EXPECT_FLOAT_EQ(line.left, (200 - size.x) * (align % 3) / 2);
        EXPECT_FLOAT_EQ(line.top, (100 - size.y) * (align / 3) / 2);
    }
}

TEST(TextLayout, ReordersEachLineAfterBreaking) {
    EXPECT_EQ(LeftToRight(Set("ab אבג c")), (Indices{0, 1, 2, 5, 4, 3, 6, 7}));
    // Digits keep their own order inside right-to-left text: 3 and 4 stand at the left end, still
    // read from the left.
    EXPECT_EQ(LeftToRight(Set("אב 12")), (Indices{3, 4, 2, 1, 0}));
    const TextLayout wrapped = Set("אב גד", {.width = WidthOf("אב") + 2});
    // The space the line broke at stays on the first line and, as its end, stands leftmost.
    EXPECT_EQ(LeftToRight(wrapped, 0), (Indices{2, 1, 0}));
    EXPECT_EQ(LeftToRight(wrapped, 1), (Indices{4, 3}));
}

// The game's text around a name takes the language's direction, and the name, isolated, carries nothing of it along:
// "ليلى (27)" reads with the level after the name in an English list and in an Arabic one. Alone, a text takes its
// first strong letter's direction.
TEST(TextLayout, AnIsolatedNameKeepsItsLevelAfterItInEitherDirection) {
    // 0 opens the isolate, 1 to 4 are the name (its last two letters one ligature, 3), 5 closes it, 6 is the space
    // and 7 to 10 the level. Listed from the left as shown.
    const std::string name = "\u2068ليلى\u2069 (27)";
    EXPECT_EQ(LeftToRight(Set(name, {}, {.direction = TextDirection::LeftToRight})),
              (Indices{0, 3, 2, 1, 5, 6, 7, 8, 9, 10}));
    // The brackets change sides with the direction, but 8 and 9, the digits, still run from the
    // left.
    EXPECT_EQ(LeftToRight(Set(name, {}, {.direction = TextDirection::RightToLeft})),
              (Indices{10, 8, 9, 7, 6, 5, 3, 2, 1, 0}));
    // Without the isolate the level goes along with the name, and from its first strong letter the line reads from
    // the right: "(27)" stands first in an English list.
    EXPECT_EQ(LeftToRight(Set("ليلى (27)")), (Indices{8, 6, 7, 5, 4, 2, 1, 0}));
    EXPECT_EQ(LeftToRight(Set("Hi ليلى", {}, {.direction = TextDirection::FromText})), (Indices{0, 1, 2, 5, 4, 3}));
    EXPECT_EQ(LeftToRight(Set("12 Hi", {}, {.direction = TextDirection::RightToLeft})), (Indices{3, 4, 2, 0, 1}));
}

TEST(TextLayout, FindsAFontForEveryScriptAndJoinsArabic) {
    for (const char* family : {"sans", "display"}) {
        for (const ShapedGlyph& glyph : ShapedText::Get("Şő Ωά Жї مرحبا שלום ★ ❤️ 👗", {.family = family})->glyphs) {
            EXPECT_NE(glyph.id, 0u);
        }
    }
    const auto firstGlyph = [](std::string_view text) {
        const auto shaped = ShapedText::Get(text, {});
        return shaped->glyphs.at(shaped->clusters.at(0).firstGlyph).id;
    };
    // A letter with a neighbour to join takes another shape than one alone, and a colour tag
    // between the two must not break the join.
    EXPECT_NE(firstGlyph("سس"), firstGlyph("س"));
    EXPECT_EQ(firstGlyph("سس"), firstGlyph("س<color=red>س"));
    // The family, held together by joiners, is one cluster, and the flag's two letters are the
    // other.
    EXPECT_EQ(ShapedText::Get("👩‍👩‍👧🇧🇬", {})->clusters.size(), 2u);
}

TEST(TextLayout, ShapedTextsAreSharedWhileRecentAndForgottenWhenLongUnused) {
    // Holding this pointer keeps the text itself alive whatever the cache drops.
    const auto kept = ShapedText::Get("Velvet ribbon", {});
    EXPECT_EQ(ShapedText::Get("Velvet ribbon", {}), kept);
    EXPECT_NE(ShapedText::Get("Velvet ribbon", {.size = 30}), kept);

    // A weak pointer, so that the cache alone decides how long this text lives.
    const std::weak_ptr<const ShapedText> forgotten = ShapedText::Get("Satin bow", {});
    // Some three megabytes of other texts, well past what the cache holds.
    for (int i = 0; i < 3000; ++i) ShapedText::Get("gown number " + std::to_string(i) + std::string(40, 'a'), {});
    EXPECT_TRUE(forgotten.expired());
    // Compares contents and not pointers, since the cache may have dropped its entry and shaped
    // the text anew.
    EXPECT_EQ(ShapedText::Get("Velvet ribbon", {})->glyphs.size(), kept->glyphs.size());
}

TEST(TextLayout, StylesChangeTheMeasure) {
    EXPECT_GT(WidthOf("<b>Rose</b>"), WidthOf("Rose"));
    EXPECT_FLOAT_EQ(WidthOf("<size=48>Rose</size>"), WidthOf("Rose") * 2);
    EXPECT_FLOAT_EQ(WidthOf("Роза", {.upperCase = true}), WidthOf("РОЗА"));
    // The spacing is a share of the font size: 0.25 of 24 is 6, added after each of four letters.
    EXPECT_NEAR(WidthOf("Rose", {.letterSpacing = 0.25f}), WidthOf("Rose") + 24, 0.01);
    EXPECT_GT(WidthOf("<b></b>", {.rich = false}), 0);
}

TEST(TextLayout, OverflowSpillsCutsOrShrinks) {
    const std::string text = "silk and satin gown";
    // Wide enough for "silk and " but not for "satin", and high enough for a single line, so the
    // rest falls below the box.
    TextBox box{.width = WidthOf("silk and sa"), .height = 30};
    EXPECT_TRUE(Set(text, box).Spills());

    box.overflow = TextOverflow::Truncate;
    // Nine characters are "silk and " with its space, so the cut comes at the line's end and not
    // inside "satin".
    EXPECT_EQ(Set(text, box).ShownLength(), 9);
    EXPECT_FALSE(Set(text, box).Spills());

    box.overflow = TextOverflow::Ellipsis;
    // With wrapping the text is too high for the box, without it too wide, and both must end in an
    // ellipsis.
    for (const bool wrap : {true, false}) {
        box.wrap = wrap;
        const TextLayout cut = Set(text, box);
        EXPECT_TRUE(cut.Lines().back().hasEllipsis);
        EXPECT_LE(cut.Size().x, box.width);
        // Only an empty line is lost here, which is not worth an ellipsis.
        EXPECT_FALSE(Set("silk\n", box).Lines().back().hasEllipsis);
    }

    // The word needs a scale of about 0.75 to fit, which is above the smallest allowed, so it
    // shrinks rather than breaking.
    const TextLayout shrunk = Set("Extraordinary", {.width = WidthOf("Extraordinary") * 0.75f, .minScale = 0.5f});
    EXPECT_EQ(shrunk.Lines().size(), 1u);
    EXPECT_NEAR(shrunk.Scale(), 0.75, 0.02);
}

TEST(TextLayout, CaretPositionsLeadBackToTheirIndex) {
    for (const std::string text : {"one two three\n\nfour", "שלום עולם טוב"}) {
        const TextLayout layout = Set(text, {.width = 110});
        // Includes the index after the last character, where a caret may stand too.
        for (int index = 0; index <= Utf16Length(text); ++index) {
            const TextLayout::Caret caret = layout.CaretAt(index);
            EXPECT_EQ(layout.IndexAt({caret.x, layout.Lines().at(caret.line).baseline}), index) << text;
        }
    }
    // Index 0 is the "<" of a tag and belongs to no shown character, yet the caret must find a
    // line.
    EXPECT_EQ(Set("<b>bold</b>", {.width = 110}).CaretAt(0).line, 0);
}

TEST(TextLayout, ShowsAtMostFifteenThousandCharacters) {
    EXPECT_EQ(Set(std::string(20000, 'x'), {.width = 700}).ShownLength(), 15000);
}

TEST(DistanceField, OverlappingContoursLeaveNoSeam) {
    DistanceField field(40, 20, 4);
    for (const Rect& square : {Rect{{4, 2}, {22, 18}}, Rect{{20, 1}, {36, 19}}}) {
        // Starting from the last corner closes the contour once a line has gone to each of the
        // four.
        field.MoveTo(square.Corners().back());
        for (const Vec2 corner : square.Corners()) field.LineTo(corner);
    }
    const std::vector<uint8_t> levels = field.Levels();
    const auto level = [&](int x) { return levels.at(10 * 40 + x); };
    // The edge is at x = 4, so the centres of pixels 3 and 4 lie half a pixel outside and inside
    // it. With a reach of 4 that is an eighth of 127.5, about 16, to either side of the middle.
    EXPECT_EQ(level(3), 112);
    EXPECT_EQ(level(4), 143);
    // Pixel 20 lies in the overlap, 1.5 pixels at most from an inner edge. Measured to that edge
    // it would be about 175, so more than 200 shows that inner edges do not count.
    EXPECT_GT(level(20), 200);
}

} // namespace velmora
