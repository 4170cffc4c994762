/*
 * Builds the scrolling inside of an input field and draws its caret, its selection and the line
 * under composed text. `Show` stores the content, gives the text to the label, sizes the sheet
 * with `FitText` and only then sets the scroll position, because each of these steps measures what
 * the one before has set. The sheet hangs from its top left corner, so scrolling right makes its x
 * negative and scrolling down makes its y positive.
 */
#include "engine/ui/InputView.h"

#include "engine/ui/graphics/Mask.h"

namespace velmora {
namespace {

constexpr Vec2 kTopLeft{0, 1};
constexpr float kCaretWidth = 3;
constexpr float kSelectionAlpha = 0.25f;

} // namespace

InputView* InputView::Create(Node& field) {
    // The window keeps the field's padding, which turns with the screen; the text inside follows its own direction.
    Node* viewport = field.AddChild("viewport");
    viewport->SetPivot(kTopLeft);
    viewport->Add<Mask>();

    Node* sheet = viewport->AddChild("inputView");
    sheet->placesItself = true;
    sheet->SetAnchors(kTopLeft, kTopLeft);
    sheet->SetPivot(kTopLeft);
    auto* view = sheet->Add<InputView>();
    view->SetCatchesTaps(false);

    Node* text = sheet->AddChild("textLabel");
    text->placesItself = true;
    text->SetPivot(kTopLeft);
    view->textLabel = text->Add<Label>();
    // With rich text off, typed markup is kept as characters, and the paragraphs take their
    // direction from the text itself, which `IsRightToLeft` reads.
    view->textLabel->SetRich(false);
    view->textLabel->SetCatchesTaps(false);
    // `FitText` turns the alignment itself; a label that mirrored too would turn it back.
    view->textLabel->SetMirrors(false);
    return view;
}

void InputView::Show(Content newContent, TextAlign align, bool wraps) {
    content = std::move(newContent);
    textLabel->SetText(content.text);
    FitText(align, wraps);
    if (content.isEditing) {
        Reveal(CaretRect());
    } else {
        // Right-to-left text starts at the right edge: a sheet of 300 in a viewport of 200 goes to
        // x = -100.
        node->SetAnchoredPosition({IsRightToLeft() ? Viewport().Width() - node->Width() : 0, 0});
    }
    SetMeshDirty();
}

Rect InputView::CaretRect() const {
    const TextLayout::Caret caret = textLabel->Layout().CaretAt(content.caret);
    // Spaces may hang past the edge of a wrapped line, and the caret may not.
    const float left = std::max(std::min(caret.x - kCaretWidth / 2, node->Width() - kCaretWidth), 0.0f);
    return RectOf({left, left + kCaretWidth, caret.line});
}

bool InputView::IsRightToLeft() const {
    const auto& clusters = textLabel->Layout().Text().clusters;
    return !clusters.empty() && clusters.front().paragraphLevel != 0;
}

void InputView::ScrollBy(Vec2 distance) {
    const Vec2 hidden = node->Size() - Viewport().Size();
    const Vec2 position = node->AnchoredPosition() + distance;
    // A sheet of 300 by 100 in a viewport of 200 by 40 may have x from -100 to 0 and y from 0 to
    // 60. Zero is applied last, so a sheet smaller than its viewport stays at the start.
    node->SetAnchoredPosition(
        {std::min(std::max(position.x, -hidden.x), 0.0f), std::max(std::min(position.y, hidden.y), 0.0f)});
}

void InputView::BuildMesh(Mesh& mesh) {
    if (!content.isEditing) return;
    const TextLayout& layout = textLabel->Layout();
    // The caret may lie before the anchor or after it, depending on which way the selection was
    // made.
    const auto [from, to] = std::minmax(content.caret, content.anchor);
    for (const TextLayout::Stretch& stretch : layout.Stretches(from, to)) {
        mesh.AddBox(RectOf(stretch), {.paint = Color::White().WithAlpha(kSelectionAlpha)});
    }
    for (const TextLayout::Stretch& stretch : layout.Stretches(content.composedStart, content.composedEnd)) {
        const Rect composed = RectOf(stretch);
        mesh.AddBox(Rect::FromSize(composed.min, {composed.Width(), kCaretWidth / 2}), {});
    }
    if (isCaretLit && from == to) mesh.AddBox(CaretRect(), {});
}

// The label is never smaller than its text, so the mask is what hides the rest.
void InputView::FitText(TextAlign align, bool wraps) {
    textLabel->SetWrap(wraps);
    const bool startsAtRight = IsRightToLeft() || node->IsInMirroredTree();
    textLabel->SetAlign(startsAtRight ? AlignedRight(align) : align);
    Vec2 size = Viewport().Size();
    if (wraps) {
        size.y = std::max(size.y, textLabel->PreferredHeight(size.x));
    } else {
        // Starts with the caret's width, to leave room for it after the last cluster: advances of
        // 120 and 90 give 213.
        float width = kCaretWidth;
        for (const TextCluster& cluster : textLabel->Layout().Text().clusters) width += cluster.advance;
        size.x = std::max(size.x, width);
    }
    node->SetSizeDelta(size);
}

void InputView::Reveal(const Rect& part) {
    const Rect window = Viewport().LocalRect();
    const Vec2 position = node->AnchoredPosition();
    Vec2 distance;
    for (const int axis : {0, 1}) {
        // At most one term is nonzero for a part that fits the window. With a window from 0 to 200
        // and no scrolling yet, a caret from 250 to 253 gives -53, which brings its right edge to
        // 200.
        distance[axis] = std::max(window.min[axis] - part.min[axis] - position[axis], 0.0f) +
                         std::min(window.max[axis] - part.max[axis] - position[axis], 0.0f);
    }
    ScrollBy(distance);
}

Rect InputView::RectOf(const TextLayout::Stretch& stretch) const {
    const TextLine& line = textLabel->Lines()[stretch.line];
    // Lines are measured downwards and nodes upwards: a line with top 30 and height 20 spans y
    // from -50 to -30.
    return {{stretch.left, -line.top - line.height}, {stretch.right, -line.top}};
}

} // namespace velmora
