/*
 * Keeps one flag and shows or hides the mark by it, for taps and for `SetSelected` alike.
 */
#include "ui_kit/controls/Checkbox.h"

namespace velmora {

REGISTER_COMPONENT(Checkbox);

void Checkbox::OnCreate() {
    button->onClick.ConnectBuiltIn(this, &Checkbox::ToggleCheckbox);
}

void Checkbox::SetSelected(bool value) {
    if (value == isSelected) return;
    ToggleCheckbox();
    // Raised after the flip, so listeners already read the new state.
    onValueChanged(value);
}

void Checkbox::ToggleCheckbox() {
    isSelected = !isSelected;
    ShowState();
}

void Checkbox::ShowState() {
    (checkmark ? checkmark.Get() : node->Child(0))->SetActive(isSelected);
}

} // namespace velmora
