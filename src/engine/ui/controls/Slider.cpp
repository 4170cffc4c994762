#include "engine/ui/controls/Slider.h"

namespace velmora {

REGISTER_COMPONENT(Slider);

void Slider::SetValue(float wanted) {
    const float former = value;
    SetValueWithoutNotify(wanted);
    if (value != former) onValueChanged(float{value});
}

void Slider::SetValueWithoutNotify(float wanted) {
    if (std::isnan(wanted)) wanted = minValue;
    // The two limits are often set one after the other, so for a moment they may be the wrong way round.
    value = std::max(minValue, std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::ShowValue() {
    const float share = NormalizedValue();
    if (fill) Span(*fill, 0, share);
    if (handle) Span(*handle, share, share);
}

} // namespace velmora
