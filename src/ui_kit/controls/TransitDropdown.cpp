/*
 * Makes a dropdown out of the children that the fading node has at the start. Selecting one copies
 * its text to the label, records its index and closes the list.
 */
#include "ui_kit/controls/TransitDropdown.h"

#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(TransitDropdown);

void TransitDropdown::OnStarted() {
    for (Node* option : dropdownAlphaTransit->node->Children()) {
        // The size before the push is this option's index: the first child gets 0.
        const int item = static_cast<int>(dropdownOptions.size());
        dropdownOptions.push_back(Ref(option->GetInChildren<Label>(Search::All))->Text());
        option->GetOrAdd<Button>()->onClick.Connect(this, [this, item] { Select(item); });
    }
    if (btnSwitch) btnSwitch->GetOrAdd<Button>()->onClick.Connect(this, &TransitDropdown::Switch);
}

void TransitDropdown::Select(int item) {
    // An index out of range throws here, before `selectedItem` changes.
    selectedLabel->SetText(dropdownOptions.at(item));
    selectedItem = item;
    Close();
}

void TransitDropdown::Play(bool isOpening) {
    dropdownScaleTransit->Play(isOpening);
    dropdownAlphaTransit->Play(isOpening);
    // Faded out, the options would still take the taps meant for what lies below them.
    dropdownAlphaTransit->node->GetOrAdd<Group>()->SetCatchesTaps(isOpening);
}

} // namespace velmora
