#pragma once

#include "engine/time/Routine.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/FillableGraphic.h"

namespace velmora {

/// Moves one bar of the header to a new share, whether or not the bar is on screen.
class BarEasing {
public:
    void EvaluateUpdateXP(FillableGraphic& bar, float target);
    void EvaluateUpdateSlider(Slider& bar, float target);

private:
    void Start(float from, float to, Callback<float> apply);

    RoutineHandle running;
};

} // namespace velmora
