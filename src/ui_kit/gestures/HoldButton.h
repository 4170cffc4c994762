#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/graphics/FillableGraphic.h"

namespace velmora {

/// Reports a press that lasts, and fills a picture meanwhile.
class HoldButton : public Component, public TapArea, public PressHandler {
public:
    Signal<> onHold;
    /// The finger has lifted, or a drag has taken it over.
    Signal<Pointer> onRelease;
    PROPERTY(float, holdTime, 0.5f);

private:
    void OnDisable() override { Stop(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;

    Routine Hold();
    void Stop();

    OPTIONAL_PIECE(FillableGraphic, imgProgress);
    RoutineHandle holdCoroutine;
};

} // namespace velmora
