#pragma once

#include "ui_kit/animators/Betweens.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The label on a building whose energy is on offer, with a countdown that comes and goes.
class CityPromotion : public Component {
public:
    /// Shows it for that long, and then hides it and calls `onEnd`.
    void Show(int seconds, Action onEnd);

private:
    void End(const Action& onEnd);
    Routine Blink();

    PIECE(BetweenAlpha, infoFade);
    PIECE(BetweenAlpha, timerFade);
    PIECE(Timer, txtPromoTimer);
};

} // namespace velmora
