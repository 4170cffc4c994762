/*
 * Turns keys, typed text, compositions and pointer events into edits of a TextEditor and shows the
 * outcome through an InputView. A change of text goes through Commit, which copies the editor's
 * text to `literal`, redraws and raises onValueChanged; a move of the caret only redraws. Refresh
 * builds what is shown from `literal`, the editor's caret and the composition, so it must follow a
 * change to any of them. The labels are made by the first call of View, and `isFocused` decides
 * whether keys and text are taken.
 */
#include "engine/ui/InputField.h"

#include "base/Unicode.h"
#include "engine/input/HitTest.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"

namespace velmora {

REGISTER_COMPONENT(InputField);

namespace {

constexpr double kBlinkSeconds = 0.53;
constexpr float kLinesPerNotch = 2;
// Further than any line is long.
constexpr float kLineEnd = 1e5f;

/// One dot for each unit, so that indices mean the same in both.
std::string Dotted(std::string_view secret) {
    // A character of two UTF-16 units, such as an emoji, shows as two dots, and each dot is itself
    // one unit.
    return ToUtf8(std::u32string(Utf16Length(secret), U'•'));
}

// Keeps the column and drops the row, so 7 becomes 1; this works only while TextAlign numbers its
// values in rows of three, the top row first.
TextAlign AlignedTop(TextAlign align) {
    return static_cast<TextAlign>(static_cast<int>(align) % 3);
}

/// Passes the focus on among the fields that a finger could reach, in the tree's order and round again.
void FocusNeighbour(InputField& current, bool isBackward) {
    std::vector<InputField*> fields;
    for (const Tappable& tappable : Tappables()) {
        if (auto* field = tappable.node->Get<InputField>()) fields.push_back(field);
    }
    if (isBackward) std::ranges::reverse(fields);
    const auto found = std::ranges::find(fields, &current);
    // Also covers an empty list, which has no front to go round to.
    if (found == fields.end()) return;
    InputField& next = found + 1 == fields.end() ? *fields.front() : *found[1];
    next.Focus();
    next.SelectAll();
}

} // namespace

void InputField::SetText(std::string_view value) {
    if (value == literal) return;
    editor.SetText(value, Rules());
    Commit();
}

void InputField::SetLimit(int units) {
    limit = units;
    // A limit of 3 cuts "hello" to "hel" and raises onValueChanged; a text that already fits is
    // equal to its prefix, so SetText returns at once.
    if (limit > 0) SetText(Utf16Prefix(literal, limit));
}

void InputField::SetPassword(bool value) {
    password = value;
    Refresh();
}

void InputField::SetReadOnly(bool value) {
    readOnly = value;
    if (readOnly && isFocused) TextEntry::Stop();
    Refresh();
}

void InputField::Focus() {
    if (!AcceptsInput()) return;
    Select();
    isFocused = IsSelected();
    Refresh();
}

void InputField::Unfocus() {
    // Only gives up the selection; `isFocused` is cleared in OnDeselect, which also ends text
    // entry and raises onEndEdit.
    if (isFocused) Input::Select(nullptr);
}

void InputField::SetCaret(int index, bool extendsSelection) {
    editor.MoveTo(index, extendsSelection);
    Refresh();
}

void InputField::SelectAll() {
    editor.SelectAll();
    Refresh();
}

Label& InputField::TextLabel() {
    return View().TextLabel();
}

Label& InputField::Placeholder() {
    // Called for its side effect: `placeholderLabel` is null until the view has been made.
    View();
    return *placeholderLabel;
}

LayoutSize InputField::Measure(Axis axis) {
    if (axis == Axis::Horizontal) return {};
    return {.preferred = TextLabel().PreferredHeight(node->Width() - padding.Total().x) + padding.Total().y};
}

void InputField::OnAttach() {
    Control::OnAttach();
    // Hands the stored text to the editor without Commit, so attaching raises no onValueChanged.
    editor.SetText(literal, Rules());
}

void InputField::OnCreate() {
    Control::OnCreate();
    Refresh();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Unfocus();
    OnDeselect();
}

// The text stays where it is, since a finger may be about to place the caret in it.
void InputField::OnSelect() {
    const Vec2 scrolled = View().node->AnchoredPosition();
    isFocused = AcceptsInput();
    Refresh();
    View().node->SetAnchoredPosition(scrolled);
}

void InputField::OnDeselect() {
    // Clearing the flag in the test makes a second call do nothing, so onEndEdit comes once per
    // focus even though OnDisable calls this directly after Unfocus.
    if (!std::exchange(isFocused, false)) return;
    composition = {};
    TextEntry::Stop();
    Refresh();
    onEndEdit(std::string(literal));
}

bool InputField::OnKey(const KeyEvent& event) {
    if (!isFocused) return false;
    // While an input method is composing, the keys are its own.
    if (!composition.text.empty()) return true;
    // Control with alt is left out because AltGr, which types characters on many layouts, can
    // arrive as that pair.
    if (event.modifiers.control && !event.modifiers.alt && OnShortcut(event.key)) return true;

    const auto step = event.modifiers.control ? TextEditor::Step::Word : TextEditor::Step::Character;
    switch (event.key) {
        case Key::Backspace: Erase(-1, step); return true;
        case Key::Delete: Erase(1, step); return true;
        case Key::Enter: OnEnter(); return true;
        case Key::Tab: FocusNeighbour(*this, event.modifiers.shift); return true;
        case Key::Escape: Unfocus(); return true;
        case Key::Left:
        case Key::Right:
            // Left and Right mean directions on the screen: Left moves by -1 in left-to-right text
            // and by 1 in right-to-left text, where the next character lies to the left.
            editor.Move((event.key == Key::Left) == View().IsRightToLeft() ? 1 : -1, step, event.modifiers.shift);
            Refresh();
            return true;
        default: return OnCaretKey(event);
    }
}

bool InputField::OnShortcut(Key key) {
    const bool canCopy = editor.HasSelection() && !password;
    switch (key) {
        case Key::A: SelectAll(); return true;
        case Key::V: Type(TextEntry::Clipboard()); return true;
        case Key::C:
        case Key::X:
            if (canCopy) TextEntry::SetClipboard(SelectedText());
            // Erase checks IsEditable itself, so cutting in a read-only field only copies.
            if (canCopy && key == Key::X) Erase(1, TextEditor::Step::Character);
            return true;
        default: return false;
    }
}

bool InputField::OnCaretKey(const KeyEvent& event) {
    const bool extends = event.modifiers.shift;
    const float lineHeight = View().CaretRect().Height();
    if (event.key == Key::Up || event.key == Key::Down) {
        MoveCaretBy({0, event.key == Key::Up ? lineHeight : -lineHeight}, extends);
    } else if (event.key != Key::Home && event.key != Key::End) {
        return false;
    } else if (event.modifiers.control || !multiline) {
        SetCaret(event.key == Key::Home ? 0 : INT32_MAX, extends);
    } else {
        // Aims far past the line's edge at the caret's own height, so IndexAt finds the end of
        // this wrapped line, not of the whole text. Home goes left in left-to-right text and right
        // otherwise.
        MoveCaretBy({(event.key == Key::Home) == View().IsRightToLeft() ? kLineEnd : -kLineEnd, 0}, extends);
    }
    return true;
}

void InputField::OnEnter() {
    if (multiline) return Type("\n");
    // Submitting comes before Unfocus, which leads to onEndEdit, so listeners get the two signals
    // in that order.
    onSubmit(std::string(literal));
    Unfocus();
}

void InputField::OnComposition(const CompositionEvent& event) {
    if (!isFocused || !IsEditable()) return;
    composition = event;
    Refresh();
}

void InputField::OnPointerDown(const Pointer& pointer) {
    Control::OnPointerDown(pointer);
    if (!AcceptsInput()) return;
    isFocused = IsSelected();
    SetCaret(IndexUnder(pointer));
}

// A sideways drag selects. An upright one scrolls the text or, if all of it shows, whatever the field lies in.
bool InputField::WantsDrag(const Pointer& pointer) {
    const Vec2 travel = pointer.position - pointer.pressPosition;
    // Decided here and kept for OnDrag: in a focused field, 12 across and 5 down selects, while 5
    // across and 12 down scrolls.
    dragSelects = isFocused && std::abs(travel.x) > std::abs(travel.y);
    return dragSelects || View().CanScrollVertically();
}

void InputField::OnDrag(const Pointer& pointer) {
    if (dragSelects) return SetCaret(IndexUnder(pointer), true);
    // Converts the drag as the difference of two points, which cancels the node's own position and
    // leaves a pure distance.
    View().ScrollBy({0, (node->ScreenToLocal(pointer.delta) - node->ScreenToLocal({})).y});
}

bool InputField::OnWheel(Vec2 notches) {
    // With the default font size of 26, one notch scrolls by 52.
    View().ScrollBy({0, -notches.y * kLinesPerNotch * fontSize});
    return View().CanScrollVertically();
}

void InputField::Type(std::string_view typed) {
    if (!isFocused || !IsEditable()) return;
    composition = {};
    editor.Insert(typed, Rules());
    Commit();
}

void InputField::Erase(int direction, TextEditor::Step step) {
    if (!IsEditable()) return;
    editor.Erase(direction, step);
    Commit();
}

void InputField::MoveCaretBy(Vec2 distance, bool extendsSelection) {
    // Starts from the caret's centre, so a step of one line height lands in the middle of the
    // neighbouring line.
    SetCaret(TextLabel().IndexAt(View().CaretRect().Center() + distance), extendsSelection);
}

int InputField::IndexUnder(const Pointer& pointer) {
    return TextLabel().IndexAt(TextLabel().node->ScreenToLocal(pointer.position));
}

// Listeners get a copy, since they may well set another text.
void InputField::Commit() {
    const std::string edited = ToUtf8(editor.Codes());
    const bool hasChanged = std::exchange(literal, edited) != edited;
    // Runs even when the text is the same, since the edit may have moved the caret or ended a
    // composition.
    Refresh();
    if (!hasChanged) return;
    InvalidateLayout(*node);
    onValueChanged(edited);
}

void InputField::Refresh() {
    InputView::Content content{literal, isFocused, editor.Caret(), editor.Anchor()};
    if (!composition.text.empty()) {
        // With "abcd", the caret at 2 and "xy" being composed with its own caret at 1, this shows
        // "abxycd", marks 2 to 4 as composed and puts caret and anchor at 3. The insertion needs a
        // byte offset, hence the size of the prefix, while the indices count UTF-16 units.
        content.text.insert(Utf16Prefix(literal, content.caret).size(), composition.text);
        content.composedStart = content.caret;
        content.composedEnd = content.caret + Utf16Length(composition.text);
        content.anchor = content.caret += Utf16Length(ToUtf32(composition.text).substr(0, composition.caret));
    }
    // Comes after the insertion, so the composed part is hidden too, and the indices still fit.
    if (password) content.text = Dotted(content.text);

    InputView& view = View();
    placeholderLabel->SetActive(content.text.empty());
    if (focusMark) focusMark->SetActive(isFocused);
    view.Show(std::move(content), multiline ? AlignedTop(align) : align, multiline);

    // The old blink is stopped before another starts, or two would switch the caret in turn. Each
    // new one begins lit, so the caret stays visible during typing.
    blinking.Stop();
    view.SetCaretLit(false);
    if (!isFocused || readOnly) return;
    blinking = StartRoutine(Blink());
    // Read after Show, so that text entry is told where the caret is now; each Refresh tells it
    // again.
    const Rect caret = view.CaretRect();
    TextEntry::Start({view.node->LocalToScreen(caret.min), view.node->LocalToScreen(caret.max)});
}

InputView& InputField::View() {
    if (inputView) return *inputView;
    inputView = InputView::Create(*node);
    inputView->SetColor(caretColor);
    // A single line is centred in the whole height, so a low field clips no letters.
    const Insets room = multiline ? padding : Insets{.right = padding.right, .left = padding.left};
    inputView->Viewport().SetOffsets({room.left, room.bottom}, {-room.right, -room.top});
    Dress(inputView->TextLabel(), textColor);

    placeholderLabel = inputView->Viewport().AddChild("placeholderLabel")->Add<Label>();
    placeholderLabel->SetCatchesTaps(false);
    placeholderLabel->SetOverflow(TextOverflow::Ellipsis);
    Dress(*placeholderLabel, placeholderColor);
    placeholderLabel->SetText(placeholderLiteral);
    // Set after the literal, so a tag takes precedence where there is one.
    if (!placeholder.empty()) placeholderLabel->SetTextTag(placeholder);
    return *inputView;
}

void InputField::Dress(Label& label, Color color) const {
    label.SetFont(font);
    label.SetFontSize(fontSize);
    label.SetWeight(weight);
    label.SetColor(color);
    label.SetWrap(multiline);
    label.SetAlign(multiline ? AlignedTop(align) : align);
}

// Has no end of its own: it runs until Refresh stops it through `blinking`. It can use `inputView`
// directly because Refresh calls View before starting it.
Routine InputField::Blink() {
    for (bool isLit = true;; isLit = !isLit) {
        inputView->SetCaretLit(isLit);
        co_await Seconds(kBlinkSeconds);
    }
}

} // namespace velmora
