#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Hands a tap that the blocker's bars caught to the tutorial, which tells the script where it was. It has no area of
/// its own, so that the hole stays open.
class TutorialInputCatcher : public Component, public ClickHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace velmora
