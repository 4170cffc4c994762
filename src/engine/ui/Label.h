#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/GlyphCache.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Translator.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutSource.h"

namespace velmora {

/// Shows a text, given in logical order, in its node's rectangle.
///
/// Indices and counts are UTF-16 units of the text as it was set, markup included. What a player wrote goes through
/// `EscapeMarkup` before it meets rich text.
class Label : public Graphic, public LayoutSource {
public:
    /// Translates every label that shows a tag, now and from now on. Called again when the language has changed.
    static void SetTranslator(Translator translator);
    /// Makes the new glyphs of every live label that is to be drawn anew, all together before the drawing: a screen's
    /// first frame has many, and their distance fields are worked out side by side.
    static void MakeGlyphsAhead();
    /// Makes the new glyphs of the labels under a node that is still hidden, with those of its children that are
    /// active: what comes into sight with it then makes none of its own.
    static void MakeGlyphsOf(const Node& root);
    /// Makes the glyphs that it would need to show a text, as a counter does ahead for the digits that it rolls
    /// through.
    void MakeGlyphsFor(std::string_view value);
    /// Adds the glyphs of a label that a template plans, on no node yet, in the language that is current.
    static void AddPlannedGlyphs(Label& planned, std::vector<GlyphOfFont>& glyphs);

    /// Exactly what was set, or the translation of its tag.
    const std::string& Text() const { return literal; }
    void SetText(std::string_view value);
    /// Shows the translation of a tag, in whatever language is current, until a text is set.
    void SetTextTag(std::string_view tag);
    const std::string& TextTag() const { return text; }
    /// It shows a tag for want of a translation.
    bool IsUntranslated() const { return isUntranslated; }
    /// The text without its markup.
    std::string PlainText() const;

    void SetFont(std::string_view family) { Restyle(font, std::string(family)); }
    float FontSize() const { return fontSize; }
    void SetFontSize(float size) { Restyle(fontSize, size); }
    /// Shrinks to fit, but no further than this size; 0 never shrinks.
    void SetMinFontSize(float size) { Restyle(minFontSize, size); }
    int Weight() const { return weight; }
    void SetWeight(int value) { Restyle(weight, value); }
    void SetItalic(bool value) { Restyle(italic, value); }
    bool IsRich() const { return rich; }
    void SetRich(bool value) { Restyle(rich, value); }
    /// Where its paragraphs take their direction from.
    enum class Direction {
        /// The language's for rich text, the game's own; the first strong letter's for plain text, which shows what
        /// a player wrote as it stands.
        Auto,
        /// The language's: a text that the game makes around what a player wrote, as a name and her level, so that
        /// "ليلى (27)" reads in order in an English list.
        Language,
        /// The first strong letter's: what a player wrote, shown alone, such as a comment with its marked names.
        FirstLetter,
    };
    void SetDirection(Direction value) { Restyle(direction, value); }
    /// As the template or the code set it, in a left-to-right language.
    TextAlign Align() const { return align; }
    void SetAlign(TextAlign value) { Restyle(align, value); }
    /// How it is aligned now. In a right-to-left language left turns right and right turns left, unless it or a node
    /// above it says `mirrors="false"`.
    TextAlign ShownAlign() const;
    /// Whether it turns its alignment around in a right-to-left language; code turns it off for a text that keeps it.
    bool Mirrors() const { return mirrors; }
    void SetMirrors(bool value) { Restyle(mirrors, value); }
    void SetWrap(bool value) { Restyle(wrap, value); }
    void SetOverflow(TextOverflow value) { Restyle(overflow, value); }
    void SetMaxLines(int count) { Restyle(maxLines, count); }

    void SetStrike(bool value) { Change(strike, value); }
    void SetOutline(float width) { Change(outline, width); }
    Color OutlineColor() const { return outlineColor; }
    void SetOutlineColor(Color value) { Change(outlineColor, value); }
    void SetShadowColor(Color value) { Change(shadow, value); }
    void SetGradient(Color top, Color bottom) { Change(gradient, Paint(top, bottom)); }

    /// Without wrapping.
    float PreferredWidth();
    /// At its present width, or at the one given.
    float PreferredHeight() { return PreferredHeight(node->Width()); }
    float PreferredHeight(float width);
    LayoutSize Measure(Axis axis) override;

    /// The text as it is set in the present rectangle; good until the label or its rectangle changes.
    const TextLayout& Layout();
    /// The lines that are shown.
    const std::vector<TextLine>& Lines() { return Layout().Lines(); }
    /// Less than the length of the text when it was cut short.
    int ShownCharacters() { return Layout().ShownLength(); }
    /// Where a character begins, at the top of its line, in the node's space.
    Vec2 CharacterPosition(int index);
    /// The gap between characters that is nearest to a point in the node's space.
    int IndexAt(Vec2 point);
    /// Whether text is drawn outside the rectangle.
    bool Spills() { return Layout().Spills(); }
    /// Where its shown lines are inked, one rectangle a line, in the node's space; none for an empty text.
    std::vector<Rect> LineBounds();

    void OnPropertyChanged() override;

protected:
    void OnAttach() override;
    void BuildMesh(Mesh& mesh) override;

private:
    template <class T>
    void Restyle(T& property, T value) {
        if (std::exchange(property, value) != value) Invalidate();
    }

    void AddGlyphsToDraw(std::vector<GlyphOfFont>& glyphs);
    static void AddGlyphsOf(const ShapedText& shapedText, std::vector<GlyphOfFont>& glyphs);
    void Translate();
    /// Of the tag, if there is one.
    std::optional<std::string> Translation() const;
    void Show(std::string_view value);
    void Invalidate();
    TextDirection ParagraphDirection() const;
    const std::shared_ptr<const ShapedText>& Shaped();
    TextStyle Style() const;
    TextBox BoxOfSize(Vec2 size) const;
    Vec2 TopLeft() const;

    /// The translation tag, if it shows one.
    PROPERTY(std::string, text, "");
    PROPERTY(std::string, literal, "");
    PROPERTY(bool, rich, true);
    PROPERTY(Direction, direction, Direction::Auto);

    PROPERTY(std::string, font, "");
    PROPERTY(float, fontSize, 24);
    PROPERTY(float, minFontSize, 0);
    PROPERTY(int, weight, 400);
    PROPERTY(bool, italic, false);
    PROPERTY(bool, upperCase, false);
    PROPERTY(float, letterSpacing, 0);
    PROPERTY(float, lineSpacing, 1);

    PROPERTY(TextAlign, align, TextAlign::Center);
    PROPERTY(bool, mirrors, true);
    PROPERTY(bool, wrap, true);
    PROPERTY(TextOverflow, overflow, TextOverflow::Spill);
    PROPERTY(int, maxLines, 0);

    PROPERTY(Paint, gradient, {});
    PROPERTY(float, outline, 0);
    PROPERTY(Color, outlineColor, Color::Black());
    PROPERTY(Color, shadow, Color::Clear());
    PROPERTY(Vec2, shadowOffset, {0, -2});
    PROPERTY(float, shadowBlur, 0);
    PROPERTY(bool, strike, false);

    bool isUntranslated = false;
    std::shared_ptr<const ShapedText> shaped;
    std::optional<TextLayout> layout;
};

} // namespace velmora
