#pragma once

#include "engine/ui/controls/Slider.h"

namespace velmora {

/// Two sliders over each other that choose a range, each pushing the other along: "Kit/Controls/MinMaxSlider".
class MinMaxSlider : public Component {
public:
    float MinValue() const { return sliderMin->Value(); }
    float MaxValue() const { return sliderMax->Value(); }
    void SetMinValue(float value);
    void SetMaxValue(float value);

    float MinLimit() const { return minLimit; }
    float MaxLimit() const { return maxLimit; }

    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    bool Interactable() const { return sliderMin->IsInteractable() && sliderMax->IsInteractable(); }
    void SetInteractable(bool value);

    /// With the minimum and the maximum.
    Signal<float, float> OnValueChanged;

private:
    void OnCreate() override;

    void ApplySettings();
    void OnChangeMinSlider(float value);
    void OnChangeMaxSlider(float value);
    void Announce();

    PIECE(Slider, sliderMin);
    PIECE(Slider, sliderMax);
    /// Spans its parent from one handle to the other.
    PIECE(Node, fillRect);
    PROPERTY(float, minLimit, 0);
    PROPERTY(float, maxLimit, 1);
    PROPERTY(bool, wholeNumbers, true);
};

} // namespace velmora
