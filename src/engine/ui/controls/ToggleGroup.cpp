/*
 * Looks its members up anew on each call instead of keeping a list, so toggles need not register.
 */
#include "engine/ui/controls/ToggleGroup.h"

#include "engine/ui/controls/Toggle.h"

namespace velmora {

REGISTER_COMPONENT(ToggleGroup);

std::vector<Ref<Toggle>> ToggleGroup::Toggles() const {
    // Starts at the root, since SetGroup can join a toggle that is not below the group.
    const Node* top = node;
    while (top->Parent()) top = top->Parent();
    std::vector<Ref<Toggle>> toggles;
    for (Toggle* toggle : top->GetAllInChildren<Toggle>(Search::All)) {
        if (toggle->Group() == this) toggles.emplace_back(toggle);
    }
    return toggles;
}

Toggle* ToggleGroup::ActiveToggle() const {
    for (Toggle* toggle : Toggles()) {
        if (toggle->IsOn()) return toggle;
    }
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    // Otherwise MayBecome would refuse each switch-off while the group is live.
    const bool wasAllowed = std::exchange(allowSwitchOff, true);
    for (Toggle* toggle : Toggles()) {
        if (toggle) toggle->SetIsOn(false);
    }
    allowSwitchOff = wasAllowed;
}

} // namespace velmora
