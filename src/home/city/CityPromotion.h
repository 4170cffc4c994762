#pragma once

#include "engine/ui/Label.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The label on a building whose energy is on offer, with a countdown that comes and goes.
class CityPromotion : public Component {
public:
    /// Shows it for that long. `onTick` is told the seconds left whenever they change, down to 0.
    void Show(int seconds, Callback<int> onTick);

private:
    Routine CountDown(int seconds, Callback<int> onTick);
    Routine Blink();

    PIECE(BetweenAlpha, infoFade);
    PIECE(BetweenAlpha, timerFade);
    PIECE(Label, txtPromoTimer);
};

} // namespace velmora
