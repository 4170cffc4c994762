/*
 * Fills a container with copies of a template and keeps a list that pairs each value with its
 * element. A position in that list doubles as the snapper's child index, so both must keep the
 * same order. Select passes such an index to the snapper, and when the snapper reports rest, the
 * index is turned back into a value for onSnapEnd.
 */
#include "ui_kit/pickers/date/DateWheel.h"

#include <algorithm>

#include "core/views/ViewUtilities.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

REGISTER_COMPONENT(DateWheel);

void DateWheel::OnCreate() {
    snapper->onDragBegin.Connect(this, [this] {
        if (highlightsOnSnap) ClearHighlight();
    });
    snapper->onSnapFinish.Connect(this, &DateWheel::OnSnapFinish);
}

void DateWheel::Add(int value, const std::string& text, const std::string& name) {
    DatePickerElement* element = Utilities::AddChild(container, elementTemplate);
    element->node->name = name.empty() ? std::to_string(value) : name;
    element->SetValue(text);
    if (auto* button = element->node->Get<Button>()) button->onClick.Connect(this, [this, value] { onTap(value); });
    entries.push_back({value, element});
}

void DateWheel::Clear() {
    for (const Entry& entry : entries)
        if (entry.element) entry.element->node->Destroy();
    entries.clear();
}

DatePickerElement* DateWheel::ElementAt(int index) const {
    return index >= 0 && index < Count() ? entries[static_cast<size_t>(index)].element.Get() : nullptr;
}

void DateWheel::Select(int value) {
    if (highlightsOnSnap) ClearHighlight();
    // An unknown value turns nothing, though the highlight is already cleared by then; of
    // duplicates, the first added wins.
    const auto entry = std::ranges::find(entries, value, &Entry::value);
    if (entry == entries.end()) return;
    snapper->DirectlySelectChildByIndex(static_cast<int>(entry - entries.begin()));
}

void DateWheel::HideAbove(int lastValue) {
    // Hidden entries stay in the list, so a later call can show them again: 28 hides days 29 to
    // 31, and 30 then brings back 29 and 30.
    for (const Entry& entry : entries) entry.element->SetActive(entry.value <= lastValue);
}

void DateWheel::OnSnapFinish() {
    // An empty wheel comes to rest too.
    if (snapper->index < 0 || snapper->index >= Count()) return;
    const Entry& entry = entries[static_cast<size_t>(snapper->index)];
    if (highlightsOnSnap) {
        ClearHighlight();
        entry.element->SetHeighlight(true);
    }
    onSnapEnd(entry.value);
}

void DateWheel::ClearHighlight() {
    for (const Entry& entry : entries) entry.element->SetHeighlight(false);
}

} // namespace velmora
