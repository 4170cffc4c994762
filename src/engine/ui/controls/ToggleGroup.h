#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace velmora {

class Toggle;

/// Keeps at most one of its toggles on: those below it, and those that were given it by `Toggle::SetGroup`.
class ToggleGroup : public Component {
public:
    std::vector<Ref<Toggle>> Toggles() const;
    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    void SetAllTogglesOff();

    /// Whether the toggle that is on can be switched off, leaving none.
    PROPERTY(bool, allowSwitchOff, false);
};

} // namespace velmora
