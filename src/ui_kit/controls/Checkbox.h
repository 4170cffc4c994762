#pragma once

#include "engine/ui/controls/Button.h"

namespace velmora {

/// A tick box on a button: "Kit/Controls/Checkbox".
class Checkbox : public Component {
public:
    bool IsSelected() const { return isSelected; }
    void SetSelected(bool value);
    /// What a tap does. It raises nothing: a screen that cares listens to the button.
    void ToggleCheckbox();

    Signal<bool> onValueChanged;
    PROPERTY(bool, isSelected, false);
    PIECE(Button, button);

private:
    void OnCreate() override;
    void OnEnable() override { ShowState(); }

    void ShowState();

    /// Else its first child.
    OPTIONAL_PIECE(Node, checkmark);
};

} // namespace velmora
