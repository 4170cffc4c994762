#pragma once

#include "engine/input/Handlers.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Fades its node while a finger holds it down, and back as it lifts.
class ButtonAlpha : public Component, public PressHandler {
public:
    void OnPointerDown(const Pointer&) override { Button->PlayForward(); }
    void OnPointerUp(const Pointer&) override { Button->PlayReverse(); }

    /// Its own node's, unless the template names another.
    OPTIONAL_PIECE(BetweenAlpha, Button);

private:
    void OnCreate() override;
};

} // namespace velmora
