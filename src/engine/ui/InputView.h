#pragma once

#include <vector>

#include "engine/ui/Label.h"

namespace velmora {

/// The inside of an input field: a label that scrolls behind a mask, over the caret and the selection that this draws.
class InputView : public Graphic {
public:
    /// What to show. Indices count UTF-16 units of the text.
    struct Content {
        std::string text;
        bool isEditing = false;
        int caret = 0;
        int anchor = 0;
        /// Where the text of an input method begins; it runs to `composedEnd`.
        int composedStart = 0;
        int composedEnd = 0;
    };

    /// Makes one, with its mask and its label, inside a field's node.
    static InputView* Create(Node& field);

    Label& TextLabel() const { return *textLabel; }
    Node& Viewport() const { return *node->Parent(); }

    /// Scrolls to the caret while editing, and back to the start otherwise.
    void Show(Content newContent, TextAlign align, bool wraps);
    void SetCaretLit(bool lit) { Change(isCaretLit, lit); }
    /// In the label's space, which is this node's too.
    Rect CaretRect() const;
    /// Whether the text begins in a right-to-left script.
    bool IsRightToLeft() const;

    bool CanScrollVertically() const { return node->Height() > Viewport().Height(); }
    /// Moves the text by that much, as far as it can go.
    void ScrollBy(Vec2 distance);

private:
    void BuildMesh(Mesh& mesh) override;
    void FitText(TextAlign align, bool wraps);
    void Reveal(const Rect& part);
    Rect RectOf(const TextLayout::Stretch& stretch) const;

    PIECE(Label, textLabel);
    Content content;
    bool isCaretLit = false;
};

} // namespace velmora
