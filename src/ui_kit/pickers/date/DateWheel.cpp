#include "ui_kit/pickers/date/DateWheel.h"

#include <algorithm>

#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(DateWheel);

void DateWheel::OnCreate() {
    snapper->onDragBegin.Connect(this, &DateWheel::ClearHighlight);
    snapper->onSnapFinish.Connect(this, &DateWheel::OnSnapFinish);
}

void DateWheel::Add(int value, const std::string& text, const std::string& name) {
    DatePickerElement* element = Utilities::AddChild(container, elementTemplate);
    element->node->name = name.empty() ? std::to_string(value) : name;
    element->SetValue(text);
    entries.push_back({value, element});
}

void DateWheel::Select(int value) {
    ClearHighlight();
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    snapper->DirectlySelectChildByIndex(static_cast<int>(entry - entries.begin()));
}

void DateWheel::HideAbove(int lastValue) {
    for (const Entry& entry : entries) entry.element->SetActive(entry.value <= lastValue);
}

void DateWheel::OnSnapFinish() {
    const Entry& entry = entries.at(snapper->index);
    ClearHighlight();
    entry.element->SetHeighlight(true);
    onSnapEnd(entry.value);
}

void DateWheel::ClearHighlight() {
    for (const Entry& entry : entries) entry.element->SetHeighlight(false);
}

} // namespace velmora
