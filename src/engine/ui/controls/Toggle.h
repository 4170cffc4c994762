#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ToggleGroup.h"

namespace velmora {

/// A button that a tap switches on or off. Inside a `ToggleGroup` it switches the others off.
class Toggle : public Button {
public:
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    /// The one it was given, else the nearest above it, else null.
    ToggleGroup* Group() const;
    void SetGroup(ToggleGroup* value) { toggleGroup = value; }

    Signal<bool> onValueChanged;

    /// Active while it is on, and while it is off.
    PIECES(Node, whenOn);
    PIECES(Node, whenOff);

protected:
    void OnEnable() override;
    void OnTap() override { SetIsOn(!isOn); }

private:
    bool MayBecome(bool value) const;
    void Become(bool value, bool notifies);
    void ShowValue() const;

    PROPERTY(bool, isOn, false);
    Ref<ToggleGroup> toggleGroup;
};

} // namespace velmora
