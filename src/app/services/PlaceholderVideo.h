#pragma once

#include "app/services/ServiceView.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Slider.h"

namespace velmora {

/// Plays in place of an advertisement, and closes with a choice when it has run to its end.
class PlaceholderVideo : public ServiceView {
public:
    void Play(double seconds) { StartRoutine(Run(seconds)); }

private:
    Routine Run(double seconds);

    PIECE(Slider, progress);
    PIECE(Label, txtSecondsLeft);
};

} // namespace velmora
