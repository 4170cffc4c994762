#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Makes its node's input field wait for a whole tap, so that a drag that begins on it scrolls the page instead.
class InputFieldInScrollRect : public Component, public ClickHandler {
private:
    void OnLateFrame() override;
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace velmora
