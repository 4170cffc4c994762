#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Tells when a finger goes down on the progress bar and when it lifts.
class AchievementTapButton : public Component, public TapArea, public PressHandler {
public:
    Signal<> onPointerDown;
    Signal<> onPointerUp;

private:
    void OnPointerDown(const Pointer&) override { onPointerDown(); }
    void OnPointerUp(const Pointer&) override { onPointerUp(); }
};

} // namespace velmora
