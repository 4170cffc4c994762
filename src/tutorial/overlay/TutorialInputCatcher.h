#pragma once

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Hands a tap on its area of the overlay to the tutorial, which tells the script where it was.
class TutorialInputCatcher : public Component, public TapArea, public ClickHandler {
public:
    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace velmora
