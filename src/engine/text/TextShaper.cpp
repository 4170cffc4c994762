/*
 * Turns a string and its style into positioned glyphs grouped in clusters, in the order of the
 * source text. The text is parsed into characters, cleaned into codes, and given its break
 * opportunities as a whole; then each paragraph gets its direction levels, is cut into items of
 * one span, font, script and level, and has each item shaped by HarfBuzz. Characters, codes,
 * levels and breaks share one index, so none of them may gain or lose an entry on its own. Runs
 * and glyphs are appended as shaping goes, and a new cluster refers to the last run and the next
 * glyph.
 */
#include "engine/text/TextShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <array>
#include <span>

#include "base/Unicode.h"
#include "engine/text/Graphemes.h"
#include "engine/text/TextLibraries.h"
#include "engine/time/WorkTally.h"

namespace velmora {
namespace {

constexpr int kBoldWeight = 700;
constexpr char32_t kIdeograph = 0x4E00;
// The Hebrew block starts here, and no letter below it runs from right to left.
constexpr char32_t kFirstRightToLeftCode = 0x590;
constexpr char32_t kLibrarysEnd = 0xFFFF;
constexpr char32_t kReplacement = 0xFFFD;

bool EndsParagraph(char32_t code) {
    return code == U'\n' || code == U'\r' || code == 0x2028 || code == 0x2029;
}

bool IsControl(char32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// Punctuation, digits and combining marks have no script of their own and can go along with a
// neighbour's.
bool IsShared(hb_script_t script) {
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN;
}

FriBidiParType ParagraphType(TextDirection direction) {
    switch (direction) {
        case TextDirection::LeftToRight: return FRIBIDI_PAR_LTR;
        case TextDirection::RightToLeft: return FRIBIDI_PAR_RTL;
        default: return FRIBIDI_PAR_ON;
    }
}

// One buffer serves all shaping, so a call wipes what the last one held: glyphs must be copied out
// before the next item, and two threads must not shape at once.
hb_buffer_t* EmptyBuffer() {
    static const std::shared_ptr<hb_buffer_t> buffer(HarfBuzz().buffer_create(), HarfBuzz().buffer_destroy);
    HarfBuzz().buffer_clear_contents(buffer.get());
    return buffer.get();
}

/// Shapes one text, paragraph by paragraph.
class TextShaper {
public:
    TextShaper(std::string_view text, const TextStyle& textStyle, const FontLibrary& library)
        : source(textStyle.rich ? ParseRichText(text) : ParsePlainText(text)), style(textStyle), fonts(library) {}

    ShapedText Shape() && {
        const FontChoice face = fonts.Choose(style.family, style.weight, style.italic);
        shaped.size = style.size;
        shaped.capHeight = face.font->CapHeight();
        shaped.endIndex = source.endIndex;
        shaped.clusters.reserve(source.characters.size());
        shaped.glyphs.reserve(source.characters.size() + 1);
        AddEllipsis(face);

        ReadCodes();
        FindBreaks();
        for (size_t start = 0; start < codes.size();) start = AddParagraph(start);
        return std::move(shaped);
    }

private:
    /// Characters that can go to HarfBuzz in one piece.
    struct Item {
        size_t start = 0;
        size_t end = 0;
        int span = 0;
        FontChoice face;
        hb_script_t script = HB_SCRIPT_COMMON;
        FriBidiLevel level = 0;

        bool CanJoin(const Item& next) const {
            const bool sameScript = script == next.script || IsShared(script) || IsShared(next.script);
            return span == next.span && face == next.face && level == next.level && sameScript;
        }
    };

    // Has to run before any text is added, which makes the ellipsis glyph 0 of run 0. That run
    // also serves a line end that has no text before it. An advance of 512 units at 1/1024 em each
    // and size 24 comes to 12.
    void AddEllipsis(FontChoice preferred) {
        const FontChoice face = fonts.Cover(U"…", preferred, style.weight, style.italic);
        hb_codepoint_t glyph = 0;
        HarfBuzz().font_get_nominal_glyph(face.font->Shaper(), U'…', &glyph);
        const auto units = static_cast<float>(HarfBuzz().font_get_glyph_h_advance(face.font->Shaper(), glyph));
        shaped.runs.push_back({face, style.size, std::nullopt});
        shaped.glyphs.push_back({glyph, {}});
        shaped.ellipsis = {.glyphCount = 1, .advance = units * face.font->EmsPerUnit() * style.size};
    }

    void ReadCodes() {
        codes.reserve(source.characters.size());
        for (const StyledCharacter& character : source.characters) {
            char32_t code = style.upperCase ? ToUpperLetter(character.code) : character.code;
            // Replaces a code by exactly one other, which keeps the indices in step with the
            // source characters. Tabs become spaces; other controls become zero width spaces,
            // which take no room.
            if (IsControl(code) && !EndsParagraph(code)) code = code == U'\t' ? U' ' : U'\u200B';
            codes.push_back(code);
        }
        levels.resize(codes.size());
    }

    void FindBreaks() {
        breaks.resize(codes.size());
        if (codes.empty()) return;
        // Emoji break like ideographs. The library is older than that rule, and aborts on the letters of a flag and on
        // U+FFFF, which it takes for the end of the text.
        std::vector<utf32_t> text(codes.begin(), codes.end());
        // Done on a copy, since the codes themselves must keep their emoji for choosing fonts and
        // shaping.
        std::ranges::replace_if(text, IsPictograph, kIdeograph);
        std::ranges::replace(text, kLibrarysEnd, kReplacement);
        LineBreaks().set_linebreaks_utf32(text.data(), text.size(), nullptr, breaks.data());
    }

    /// Returns where the next paragraph starts.
    size_t AddParagraph(size_t start) {
        size_t end = start;
        while (end < codes.size() && !EndsParagraph(codes[end])) ++end;
        ResolveLevels(start, end);
        for (const Item& item : Itemize(start, end)) AddItem(item, start, end);
        // Text that ends without a line end gets no closing cluster; text that ends in one gets no
        // empty paragraph after it.
        if (end == codes.size()) return end;

        // A carriage return and the line feed after it are one grapheme, so the pair becomes one
        // line end and not two.
        const size_t next = codes[end] == U'\r' ? NextGrapheme(codes, end) : end + 1;
        TextCluster lineEnd = MakeCluster(end, next);
        lineEnd.breakAfter = TextCluster::Break::Forced;
        lineEnd.isSpace = true;
        lineEnd.level = paragraphLevel;
        shaped.clusters.push_back(lineEnd);
        return next;
    }

    void ResolveLevels(size_t start, size_t end) {
        paragraphLevel = 0;
        const auto paragraph = std::u32string_view(codes).substr(start, end - start);
        const bool isLeftToRight =
            std::ranges::all_of(paragraph, [](char32_t code) { return code < kFirstRightToLeftCode; });
        // The levels are still the zeros from ReadCodes, which already mean left to right, so the
        // bidi algorithm can be skipped.
        if (isLeftToRight && style.direction != TextDirection::RightToLeft) return;

        const auto* text = reinterpret_cast<const FriBidiChar*>(paragraph.data());
        const auto length = static_cast<FriBidiStrIndex>(paragraph.size());
        std::vector<FriBidiCharType> types(paragraph.size());
        std::vector<FriBidiBracketType> brackets(paragraph.size());
        fribidi_get_bidi_types(text, length, types.data());
        fribidi_get_bracket_types(text, length, types.data(), brackets.data());
        FriBidiParType direction = ParagraphType(style.direction);
        const FriBidiLevel levelCount =
            fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, &levels[start]);
        paragraphLevel = FRIBIDI_IS_RTL(direction) ? 1 : 0;
        // FriBidi returns the highest level plus one. A Hebrew word in an English paragraph has
        // level 1, which gives 2; purely left-to-right text gives 1.
        shaped.hasRightToLeft |= levelCount > 1;
    }

    std::vector<Item> Itemize(size_t start, size_t end) const {
        std::vector<Item> items;
        // Cut at the end only, so that positions stay those of the whole text while no grapheme
        // reaches past the paragraph.
        const auto paragraph = std::u32string_view(codes).substr(0, end);
        while (start < end) {
            const Item next = MakeItem(start, NextGrapheme(paragraph, start));
            start = next.end;
            if (items.empty() || !items.back().CanJoin(next)) {
                items.push_back(next);
                continue;
            }
            items.back().end = next.end;
            // An item that began with shared characters takes the first real script that joins it:
            // "(abc" starts out as common and becomes Latin. A Cyrillic letter after that starts a
            // new item.
            if (!IsShared(next.script)) items.back().script = next.script;
        }
        return items;
    }

    Item MakeItem(size_t start, size_t end) const {
        const int span = source.characters[start].span;
        // Bold markup raises the weight to 700 but never lowers it: 400 becomes 700, and 900
        // stays.
        const int weight = source.spans[span].bold ? std::max(style.weight, kBoldWeight) : style.weight;
        const bool italic = style.italic || source.spans[span].italic;
        const auto grapheme = std::u32string_view(codes).substr(start, end - start);
        // The font is chosen for the whole grapheme, so a letter and its accents, or the parts of
        // a joined emoji, are not split between fonts.
        const FontChoice face = fonts.Cover(grapheme, fonts.Choose(style.family, weight, italic), weight, italic);
        return {start,
                end,
                span,
                face,
                HarfBuzz().unicode_script(HarfBuzz().unicode_funcs_get_default(), codes[start]),
                levels[start]};
    }

    void AddItem(const Item& item, size_t paragraphStart, size_t paragraphEnd) {
        const SpanStyle& span = source.spans[item.span];
        // Comes before AddClusters, which reads its size from the last run and points its clusters
        // at it.
        shaped.runs.push_back({item.face, span.size.value_or(style.size), span.color});

        // The rest of the paragraph goes along as context, so that Arabic joins across a change of colour.
        hb_buffer_t* buffer = EmptyBuffer();
        HarfBuzz().buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(codes.data() + paragraphStart),
                                    static_cast<int>(paragraphEnd - paragraphStart), item.start - paragraphStart,
                                    static_cast<int>(item.end - item.start));
        const bool rightToLeft = item.level % 2 != 0;
        HarfBuzz().buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        HarfBuzz().buffer_set_script(buffer, item.script);

        // Optional ligatures would defeat letter spacing and the caret. Emoji are made of ligatures.
        static constexpr std::array kFeatures = {hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, 0, HB_FEATURE_GLOBAL_END},
                                                 hb_feature_t{HB_TAG('l', 'n', 'u', 'm'), 1, 0, HB_FEATURE_GLOBAL_END}};
        const bool plain = !item.face.font->IsColored() && item.script != HB_SCRIPT_ARABIC;
        HarfBuzz().shape(item.face.font->Shaper(), buffer, kFeatures.data(), plain ? kFeatures.size() : 0);
        // HarfBuzz returns right-to-left glyphs in visual order. This restores source order, which
        // AddClusters needs because it takes the start of the next cluster as the end of the
        // current one.
        if (rightToLeft) HarfBuzz().buffer_reverse_clusters(buffer);
        AddClusters(item, buffer, paragraphStart);
    }

    void AddClusters(const Item& item, hb_buffer_t* buffer, size_t paragraphStart) {
        const size_t count = HarfBuzz().buffer_get_length(buffer);
        const std::span infos(HarfBuzz().buffer_get_glyph_infos(buffer, nullptr), count);
        const std::span positions(HarfBuzz().buffer_get_glyph_positions(buffer, nullptr), count);
        const float size = shaped.runs.back().size;
        const float scale = size * item.face.font->EmsPerUnit();
        // Arabic letters join, and spacing would pull them apart. Elsewhere 0.1 em at size 20 adds
        // 2 units, and the glyph moves in by 1.
        const float spacing = item.script == HB_SCRIPT_ARABIC ? 0 : style.letterSpacing * size;

        for (size_t first = 0, last = 0; first < count; first = last) {
            while (last < count && infos[last].cluster == infos[first].cluster) ++last;
            // Cluster numbers count from the start of the paragraph. With a paragraph at 10, an
            // item ending at 13 and glyphs numbered 0, 0, 2, the first cluster covers codes 10 and
            // 11 with two glyphs, and the second covers code 12.
            TextCluster cluster = MakeCluster(paragraphStart + infos[first].cluster,
                                              last < count ? paragraphStart + infos[last].cluster : item.end);
            cluster.level = item.level;
            for (size_t i = first; i < last; ++i) {
                // Half of the spacing on either side keeps a spaced title centred.
                const Vec2 offset{cluster.advance + spacing / 2 + static_cast<float>(positions[i].x_offset) * scale,
                                  static_cast<float>(positions[i].y_offset) * scale};
                shaped.glyphs.push_back({infos[i].codepoint, offset});
                cluster.advance += static_cast<float>(positions[i].x_advance) * scale;
                ++cluster.glyphCount;
            }
            // Clusters without width, such as a zero width space, must not open a gap.
            if (cluster.advance > 0) cluster.advance += spacing;
            shaped.clusters.push_back(cluster);
        }
    }

    // Takes a range that is not empty, with the end excluded, and must be called before the
    // cluster's glyphs are added. Indices come from the source characters, not the codes, since
    // upper-casing may change how many UTF-16 units a letter takes.
    TextCluster MakeCluster(size_t start, size_t end) const {
        const StyledCharacter& last = source.characters[end - 1];
        // Only an allowed break counts here; forced ones are set by AddParagraph.
        const bool mayBreak = breaks[end - 1] == LINEBREAK_ALLOWBREAK;
        return {.index = source.characters[start].index,
                .endIndex = last.index + Utf16Units(last.code),
                .firstGlyph = static_cast<int>(shaped.glyphs.size()),
                .run = static_cast<int>(shaped.runs.size()) - 1,
                .breakAfter = mayBreak ? TextCluster::Break::Allowed : TextCluster::Break::Never,
                .isSpace = codes[start] == U' ' && end == start + 1,
                .paragraphLevel = paragraphLevel};
    }

    const StyledText source;
    const TextStyle& style;
    const FontLibrary& fonts;
    std::u32string codes;
    std::vector<FriBidiLevel> levels;
    std::vector<char> breaks;
    uint8_t paragraphLevel = 0;
    ShapedText shaped;
};

} // namespace

ShapedText ShapeText(std::string_view text, const TextStyle& style, const FontLibrary& fonts) {
    const WorkTally::Stretch shaping(Work::Shaping);
    return TextShaper(text, style, fonts).Shape();
}

} // namespace velmora
