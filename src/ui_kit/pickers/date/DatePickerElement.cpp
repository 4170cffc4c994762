/*
 * Writes a value's text and colours it: the unavailable colour holds against highlighting until
 * that state is lifted, which brings back the default colour and not an earlier highlight.
 */
#include "ui_kit/pickers/date/DatePickerElement.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DatePickerElement);

void DatePickerElement::SetValue(const std::string& text) {
    Translation::SetText(value, text);
}

void DatePickerElement::SetHeighlight(bool isHeighlighted) {
    if (!isUnavailable) value->SetColor(isHeighlighted ? heighlightedColor : defaultColor);
}

void DatePickerElement::SetUnavailable(bool unavailable) {
    isUnavailable = unavailable;
    value->SetColor(isUnavailable ? unavailableColor : defaultColor);
}

} // namespace velmora
