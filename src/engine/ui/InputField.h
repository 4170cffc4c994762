#pragma once

#include <string>
#include <string_view>

#include "engine/text/TextEditor.h"
#include "engine/ui/InputView.h"
#include "engine/ui/controls/Control.h"

namespace velmora {

/// A text that the player can edit. It makes its own labels; its background is whatever graphic its node has.
/// Lengths and indices count UTF-16 units.
class InputField : public Control, public DragHandler, public WheelHandler, public LayoutSource {
public:
    const std::string& Text() const { return literal; }
    /// Keeps what the limit and the filter admit. Raises `onValueChanged` if that is a change.
    void SetText(std::string_view value);

    /// 0 for none.
    int Limit() const { return limit; }
    void SetLimit(int units);
    void SetFilter(InputFilter value) { filter = value; }
    bool IsPassword() const { return password; }
    void SetPassword(bool value);
    /// A read-only text can still be selected and copied.
    bool IsReadOnly() const { return readOnly; }
    void SetReadOnly(bool value);

    bool IsFocused() const { return isFocused; }
    /// Does nothing unless it is live and interactable.
    void Focus();
    void Unfocus();

    int Caret() const { return editor.Caret(); }
    void SetCaret(int index, bool extendsSelection = false);
    void MoveCaretToEnd(bool extendsSelection = false) { SetCaret(INT32_MAX, extendsSelection); }
    void SelectAll();
    std::string SelectedText() const { return editor.SelectedText(); }

    /// For the colour and the lines of the text. Its text is the field's to set.
    Label& TextLabel();
    Label& Placeholder();

    /// Its height is that of its lines.
    LayoutSize Measure(Axis axis) override;

    Signal<std::string> onValueChanged;
    /// It has lost the focus, for whatever reason.
    Signal<std::string> onEndEdit;
    /// Enter was pressed in a single-line field; `onEndEdit` follows.
    Signal<std::string> onSubmit;

protected:
    void OnAttach() override;
    void OnCreate() override;
    void OnDisable() override;
    void OnRectResized() override { Refresh(); }
    void RefreshLook() override { Tint(IsInteractable() ? Color::White() : disabledTint); }

private:
    void OnSelect() override;
    void OnDeselect() override;
    bool OnKey(const KeyEvent& event) override;
    void OnText(const TextEvent& event) override { Type(event.text); }
    void OnComposition(const CompositionEvent& event) override;
    void OnPointerDown(const Pointer& pointer) override;
    bool WantsDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    bool OnWheel(Vec2 notches) override;

    bool OnShortcut(Key key);
    bool OnCaretKey(const KeyEvent& event);
    void OnEnter();
    void Type(std::string_view typed);
    void Erase(int direction, TextEditor::Step step);
    void MoveCaretBy(Vec2 distance, bool extendsSelection);
    int IndexUnder(const Pointer& pointer);
    bool IsEditable() const { return !readOnly && AcceptsInput(); }
    TextEditor::Rules Rules() const { return {limit, filter, multiline}; }

    void Commit();
    void Refresh();
    InputView& View();
    void Dress(Label& label, Color color) const;
    Routine Blink();

    PROPERTY(std::string, literal, "");
    /// A translation tag, or a text that is shown as it stands.
    PROPERTY(std::string, placeholder, "");
    PROPERTY(std::string, placeholderLiteral, "");
    PROPERTY(int, limit, 0);
    PROPERTY(InputFilter, filter, InputFilter::Any);
    PROPERTY(bool, multiline, false);
    PROPERTY(bool, password, false);
    PROPERTY(bool, readOnly, false);

    PROPERTY(std::string, font, "");
    PROPERTY(float, fontSize, 26);
    PROPERTY(int, weight, 400);
    PROPERTY(TextAlign, align, TextAlign::Left);
    PROPERTY(Insets, padding, {16, 24, 16, 24});
    PROPERTY(Color, textColor, Color::Black());
    PROPERTY(Color, placeholderColor, Color::Black().WithAlpha(0.5f));
    PROPERTY(Color, caretColor, Color::Black());

    /// Active while the field has the focus.
    OPTIONAL_PIECE(Node, focusMark);
    // Made at first need. They are pieces so that a copy of the field gets its own.
    OPTIONAL_PIECE(InputView, inputView);
    OPTIONAL_PIECE(Label, placeholderLabel);

    TextEditor editor;
    CompositionEvent composition;
    RoutineHandle blinking;
    bool isFocused = false;
    bool dragSelects = false;
};

} // namespace velmora
