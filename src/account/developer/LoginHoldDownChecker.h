#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// An invisible area that knows whether a finger rests on it.
class LoginHoldDownChecker : public Component, public TapArea, public PressHandler {
public:
    bool isKeyDown = false;
    Signal<> onRelease;

private:
    void OnPointerDown(const Pointer&) override { isKeyDown = true; }
    void OnPointerUp(const Pointer&) override;
};

} // namespace velmora
