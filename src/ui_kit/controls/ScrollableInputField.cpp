/*
 * Copies what is typed onto an optional label and moves an optional scroll view along: to 0 on
 * every change and on focus, to 1 when editing ends. Without those pieces the input field still
 * works alone.
 */
#include "ui_kit/controls/ScrollableInputField.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(ScrollableInputField);

void ScrollableInputField::OnCreate() {
    inputField->onValueChanged.ConnectBuiltIn(this, &ScrollableInputField::OnInputValueChanged);
    inputField->onEndEdit.ConnectBuiltIn(this, &ScrollableInputField::OnEditEnd);
    if (selectInput) selectInput->onClick.ConnectBuiltIn(this, &ScrollableInputField::SetFocusOnInputField);
}

void ScrollableInputField::SetFocusOnInputField() {
    ScrollTo(0);
    inputField->Focus();
    inputField->MoveCaretToEnd();
}

void ScrollableInputField::SetEditable(bool isEditable) {
    // Switched together with the field, or a tap would still focus a text meant to be read-only.
    if (selectInput) selectInput->SetEnabled(isEditable);
    inputField->SetInteractable(isEditable);
}

void ScrollableInputField::OnInputValueChanged(const std::string& inputText) {
    if (textField) Translation::SetText(textField, inputText);
    ScrollTo(0);
}

void ScrollableInputField::ScrollTo(float position) {
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(position);
}

} // namespace velmora
