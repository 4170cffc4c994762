#pragma once

#include <optional>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A hidden trigger: reports a run of quick taps on its node.
class ButtonHackClick : public Component, public TapArea, public ClickHandler {
public:
    Signal<> OnHack;
    PROPERTY(int, NumClicks, 5);
    PROPERTY(float, TimeOutBetweenClicks, 0.5f);

private:
    void OnPointerClick(const Pointer& pointer) override;

    int clickSoFar = 0;
    std::optional<double> lastClick;
};

} // namespace velmora
