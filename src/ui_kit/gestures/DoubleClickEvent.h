#pragma once

#include <optional>

#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Reports two quick taps of one finger.
class DoubleClickEvent : public Component, public TapArea, public PressHandler {
public:
    Signal<> doubleTap;
    PROPERTY(float, treshold, 0.25f);

private:
    void OnPointerUp(const Pointer& pointer) override;

    /// When the first of a pair ended.
    std::optional<double> timerClick;
};

} // namespace velmora
