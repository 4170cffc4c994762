/*
 * Keeps an amount as nothing but the text of one field and leaves the text and number work to
 * AmountRules. Typing passes through OnTyped, the two buttons write a stepped text into the same
 * field, and readers take the amount out again as text or as a number.
 */
#include "guilds/treasury/InputNumberPanelView.h"

#include "guilds/treasury/AmountRules.h"

namespace velmora {

REGISTER_COMPONENT(InputNumberPanelView);

void InputNumberPanelView::OnCreate() {
    inputField->SetFilter(InputFilter::Digits);
    inputField->onValueChanged.Connect(this, &InputNumberPanelView::OnTyped);
    btnMinus->onClick.Connect(this, &InputNumberPanelView::OnClickMinus);
    btnPlus->onClick.Connect(this, &InputNumberPanelView::OnClickPlus);
}

void InputNumberPanelView::OnTyped(const std::string& text) {
    const std::string digits = AmountRules::Digits(text);
    if (digits != text) {
        // When AmountRules alters the text, the altered text is written back and this pass ends
        // without onChanged, so listeners are not told of text that the field no longer holds.
        inputField->SetText(digits);
        return;
    }
    onChanged();
}

void InputNumberPanelView::OnClickMinus() {
    inputField->SetText(AmountRules::StepDown(inputField->Text()));
}

void InputNumberPanelView::OnClickPlus() {
    inputField->SetText(AmountRules::StepUp(inputField->Text()));
}

std::string InputNumberPanelView::GetAmount() const {
    return AmountRules::GetAmount(inputField->Text());
}

int InputNumberPanelView::Value() const {
    return AmountRules::ValueOf(inputField->Text());
}

void InputNumberPanelView::SetAmount(const std::string& amount) {
    inputField->SetText(amount);
}

void InputNumberPanelView::SetLocked(bool locked) {
    btnMinus->SetInteractable(!locked);
    btnPlus->SetInteractable(!locked);
    inputField->SetInteractable(!locked);
    // Unlocking does not bring the old amount back, since locking wipes the text.
    if (locked) inputField->SetText("");
}

} // namespace velmora
