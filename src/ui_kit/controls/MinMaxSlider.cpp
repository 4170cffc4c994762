#include "ui_kit/controls/MinMaxSlider.h"

namespace velmora {

REGISTER_COMPONENT(MinMaxSlider);

void MinMaxSlider::OnCreate() {
    sliderMin->onValueChanged.ConnectBuiltIn(this, &MinMaxSlider::OnChangeMinSlider);
    sliderMax->onValueChanged.ConnectBuiltIn(this, &MinMaxSlider::OnChangeMaxSlider);
    ApplySettings();
}

void MinMaxSlider::SetMinValue(float value) {
    sliderMin->SetValueWithoutNotify(value);
    OnChangeMinSlider(MinValue());
}

void MinMaxSlider::SetMaxValue(float value) {
    sliderMax->SetValueWithoutNotify(value);
    OnChangeMaxSlider(MaxValue());
}

void MinMaxSlider::SetWholeNumbers(bool value) {
    wholeNumbers = value;
    ApplySettings();
}

void MinMaxSlider::SetInteractable(bool value) {
    for (Slider* slider : {sliderMin, sliderMax}) slider->SetInteractable(value);
}

void MinMaxSlider::ApplySettings() {
    for (Slider* slider : {sliderMin, sliderMax}) {
        slider->SetRange(minLimit, maxLimit);
        slider->SetWholeNumbers(wholeNumbers);
    }
    Announce();
}

// Each slider keeps its handle within the limits, so a handle always pushes the other along and never has to go
// back to a last valid value. The push is part of the one change, which is announced once.
void MinMaxSlider::OnChangeMinSlider(float value) {
    if (value > MaxValue()) sliderMax->SetValueWithoutNotify(value);
    Announce();
}

void MinMaxSlider::OnChangeMaxSlider(float value) {
    if (value < MinValue()) sliderMin->SetValueWithoutNotify(value);
    Announce();
}

void MinMaxSlider::Announce() {
    fillRect->SetAnchors({sliderMin->NormalizedValue(), fillRect->AnchorMin().y},
                         {sliderMax->NormalizedValue(), fillRect->AnchorMax().y});
    // Where the handles meet, the one that has room to move away is on top.
    sliderMin->node->SetDrawsOnTop(sliderMin->NormalizedValue() > 0.5f);
    OnValueChanged(MinValue(), MaxValue());
}

} // namespace velmora
