/*
 * A change takes two steps: MayBecome filters out repeats and refused switch-offs, then Become
 * stores the state, shows it, switches off the rest of the group and signals.
 */
#include "engine/ui/controls/Toggle.h"

namespace velmora {

REGISTER_COMPONENT(Toggle);

void Toggle::SetIsOn(bool value) {
    if (MayBecome(value)) Become(value, true);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    if (MayBecome(value)) Become(value, false);
}

ToggleGroup* Toggle::Group() const {
    return toggleGroup ? toggleGroup.Get() : node->GetInParents<ToggleGroup>();
}

void Toggle::OnEnable() {
    Button::OnEnable();
    ShowValue();
}

bool Toggle::MayBecome(bool value) const {
    const ToggleGroup* group = Group();
    return value != isOn && (value || !group || !group->IsLive() || group->allowSwitchOff);
}

void Toggle::Become(bool value, bool notifies) {
    isOn = value;
    ShowValue();
    if (const ToggleGroup* group = Group(); group && group->IsEnabled() && value) {
        for (const Ref<Toggle>& other : group->Toggles()) {
            // Goes straight to Become, as MayBecome would refuse the switch-off in a group that
            // forbids it. The others' signals come before this toggle's own.
            if (other && other != this && other->isOn) other->Become(false, notifies);
        }
    }
    if (notifies) onValueChanged(value);
}

void Toggle::ShowValue() const {
    for (const bool side : {true, false}) {
        for (Node* piece : side ? whenOn : whenOff) {
            if (piece) piece->SetActive(isOn == side);
        }
    }
}

} // namespace velmora
