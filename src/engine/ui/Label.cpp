/*
 * Turns a string into laid-out text and a mesh, in stages that run on demand. `literal` is what is
 * shown, while `text` holds the tag that it was translated from, if there is one. `Shaped` caches
 * the shaping of the literal in its style, `Layout` caches the arrangement of that in the present
 * box, and `BuildMesh` paints the result. `Show`, `Restyle` and `OnPropertyChanged` go through
 * `Invalidate`, which drops both caches and asks for a new mesh and a new layout of the node.
 */
#include "engine/ui/Label.h"

#include <span>

#include "engine/text/GlyphCache.h"
#include "engine/text/TextPainter.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

REGISTER_COMPONENT(Label);

namespace {

// Shared by all labels. While it has no `find`, tags are shown as they are.
Translator installedTranslator;

} // namespace

void Label::SetTranslator(Translator translator) {
    installedTranslator = std::move(translator);
    Layout::SetRightToLeft(installedTranslator.isRightToLeft);
    for (const ComponentType* type : ComponentType::All()) {
        for (Component* component : type->Instances()) {
            auto* label = dynamic_cast<Label*>(component);
            // The instances in one list share a type, so one that is no label rules out the rest.
            // The cast also lets in types derived from `Label`.
            if (!label) break;
            // Does nothing for a label without a tag, and keeps the caches when the words come out
            // the same.
            label->Translate();
            // The same words may now be aligned and ordered the other way.
            label->Invalidate();
        }
    }
}

void Label::MakeGlyphsAhead() {
    std::vector<GlyphOfFont> glyphs;
    for (const ComponentType* type : ComponentType::All()) {
        const std::vector<Component*>& instances = type->Instances();
        // Checking the first instance is enough for the whole list, which makes the static cast
        // below valid.
        if (instances.empty() || !dynamic_cast<Label*>(instances.front())) continue;
        for (Component* component : instances) {
            auto* label = static_cast<Label*>(component);
            if (label->IsLive()) label->AddGlyphsToDraw(glyphs);
        }
    }
    MakeGlyphs(glyphs);
}

void Label::MakeGlyphsOf(const Node& root) {
    std::vector<GlyphOfFont> glyphs;
    for (Label* label : root.GetAllInChildren<Label>()) {
        if (label->IsEnabled()) label->AddGlyphsToDraw(glyphs);
    }
    MakeGlyphs(glyphs);
}

void Label::AddPlannedGlyphs(Label& planned, std::vector<GlyphOfFont>& glyphs) {
    // Written directly, because `Show` would reach `Invalidate`, which needs the node that a
    // planned label does not have yet.
    if (!planned.text.empty()) planned.literal = planned.Translation().value_or(planned.text);
    planned.AddGlyphsToDraw(glyphs);
}

void Label::MakeGlyphsFor(std::string_view value) {
    std::vector<GlyphOfFont> glyphs;
    // Shaped in this label's style but apart from its own caches, so what it shows is left alone.
    AddGlyphsOf(*ShapedText::Get(value, Style()), glyphs);
    MakeGlyphs(glyphs);
}

void Label::AddGlyphsToDraw(std::vector<GlyphOfFont>& glyphs) {
    // A label whose mesh is up to date is skipped. For the others the shaping stays cached, and
    // the layout uses it again.
    if (IsMeshDirty() && !literal.empty()) AddGlyphsOf(*Shaped(), glyphs);
}

void Label::AddGlyphsOf(const ShapedText& shapedText, std::vector<GlyphOfFont>& glyphs) {
    for (const TextCluster& cluster : shapedText.clusters) {
        // A glyph's id has meaning only within its font, and clusters of one text may come from
        // runs with different fonts, so the two are kept as a pair.
        const Font* font = shapedText.runs[cluster.run].face.font;
        for (const ShapedGlyph& glyph : std::span(shapedText.glyphs).subspan(cluster.firstGlyph, cluster.glyphCount)) {
            glyphs.emplace_back(font, glyph.id);
        }
    }
}

void Label::SetText(std::string_view value) {
    Show(value);
    // Without a tag, `Translate` leaves these words alone when the language changes. The tag is
    // cleared after `Show` because the value may be a view of the tag itself.
    text.clear();
    isUntranslated = false;
}

void Label::SetTextTag(std::string_view tag) {
    // `Translate` returns at once on an empty tag, which would leave the former words in place.
    if (tag.empty()) return SetText("");
    text = tag;
    Translate();
}

std::string Label::PlainText() const {
    return (rich ? ParseRichText(literal) : ParsePlainText(literal)).ToString();
}

// Rounded up, so that a rectangle of this size never wraps or cuts the text.
float Label::PreferredWidth() {
    return std::ceil(TextLayout::Measure(*Shaped(), {}).x);
}

float Label::PreferredHeight(float width) {
    // The height is left open, so the text is measured in full at this width.
    return std::ceil(TextLayout::Measure(*Shaped(), BoxOfSize({width, TextBox::kUnbounded})).y);
}

LayoutSize Label::Measure(Axis axis) {
    return {.preferred = axis == Axis::Horizontal ? PreferredWidth() : PreferredHeight()};
}

const TextLayout& Label::Layout() {
    const TextBox box = BoxOfSize(node->Size());
    // Catches a new size or a turned alignment, for which the shaping can be kept. A change of
    // text or style has already emptied `layout` through `Invalidate`.
    if (!layout || layout->Box() != box) layout.emplace(Shaped(), box);
    return *layout;
}

Vec2 Label::CharacterPosition(int index) {
    const TextLayout::Caret caret = Layout().CaretAt(index);
    // The layout counts y downwards from the top, the node upwards: with the rectangle's top at
    // 50, a line at 20 lies at y = 30. `IndexAt` goes the opposite way.
    return TopLeft() + Vec2{caret.x, -Lines()[caret.line].top};
}

int Label::IndexAt(Vec2 point) {
    return Layout().IndexAt((point - TopLeft()) * Vec2{1, -1});
}

std::vector<Rect> Label::LineBounds() {
    std::vector<Rect> bounds;
    if (literal.empty()) return bounds;
    const Vec2 topLeft = TopLeft();
    for (const TextLine& line : Lines()) {
        // Blank lines have no ink, so they get no rectangle.
        if (line.width <= 0) continue;
        const Vec2 min = topLeft + Vec2{line.left, -line.top - line.height};
        bounds.push_back(Rect::FromSize(min, {line.width, line.height}));
    }
    return bounds;
}

void Label::OnPropertyChanged() {
    Graphic::OnPropertyChanged();
    Invalidate();
}

void Label::OnAttach() {
    Graphic::OnAttach();
    Translate();
}

void Label::BuildMesh(Mesh& mesh) {
    if (literal.empty()) return;
    PaintText(Layout(), {gradient, outline, outlineColor, shadow, shadowOffset, shadowBlur, strike}, TopLeft(), mesh);
}

void Label::Translate() {
    if (text.empty()) return;
    const std::optional<std::string> translation = Translation();
    isUntranslated = !translation;
    // Without a translation the tag itself is shown, and `isUntranslated` records it.
    Show(translation ? *translation : text);
}

std::optional<std::string> Label::Translation() const {
    return installedTranslator.find ? installedTranslator.find(text) : std::nullopt;
}

void Label::Show(std::string_view value) {
    if (value == literal) return;
    literal = value;
    Invalidate();
}

void Label::Invalidate() {
    shaped.reset();
    layout.reset();
    SetMeshDirty();
    InvalidateLayout(*node);
}

const std::shared_ptr<const ShapedText>& Label::Shaped() {
    if (!shaped) shaped = ShapedText::Get(literal, Style());
    return shaped;
}

TextStyle Label::Style() const {
    return {font, fontSize, weight, italic, letterSpacing, upperCase, rich, ParagraphDirection()};
}

TextDirection Label::ParagraphDirection() const {
    if (direction == Direction::FirstLetter || (direction == Direction::Auto && !rich)) return TextDirection::FromText;
    return installedTranslator.isRightToLeft ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

TextAlign Label::ShownAlign() const {
    // Without a node there is no tree to ask, and the alignment stays as it was set.
    return mirrors && node && node->IsInMirroredTree() ? Mirrored(align) : align;
}

TextBox Label::BoxOfSize(Vec2 size) const {
    // The least scale is a ratio: a minimum of 12 at a font size of 24 gives 0.5, and a minimum of
    // 0 gives 1, which rules out shrinking.
    return {.width = size.x,
            .height = size.y,
            .align = ShownAlign(),
            .wrap = wrap,
            .overflow = overflow,
            .maxLines = maxLines,
            .minScale = minFontSize > 0 ? minFontSize / fontSize : 1,
            .lineSpacing = lineSpacing};
}

Vec2 Label::TopLeft() const {
    const Rect rect = node->LocalRect();
    return {rect.min.x, rect.max.y};
}

} // namespace velmora
