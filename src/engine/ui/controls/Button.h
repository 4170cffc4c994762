#pragma once

#include "engine/ui/controls/Control.h"

namespace velmora {

/// A control that is tapped. It gives way a little under the finger.
class Button : public Control {
public:
    Signal<> onClick;
    /// A tap that it turned away while it was switched off, so that a screen may say why.
    Signal<> onRefused;

    /// How far it shrinks while pressed; 1 for not at all. A large button shrinks less, and a backdrop never does.
    PROPERTY(float, pressedScale, 0.94f);

    void OnPointerClick(const Pointer& pointer) override;

protected:
    /// What a tap does, ahead of `onClick`.
    virtual void OnTap() {}
    void RefreshLook() override;

private:
    Routine Squeeze(float target);

    RoutineHandle squeezing;
};

} // namespace velmora
