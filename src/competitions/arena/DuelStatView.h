#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

/// One of her six stats on the arena's opening screen, marked above or below the average of her level.
class DuelStatView : public Component {
public:
    void Set(int amount, int flag, bool isBoosted);

    /// 1 above the average, -1 below, 0 even.
    int Flag = 0;

    PIECE(Button, button);
    PIECE(Button, goBoosterButton);
    PIECE(Node, trTooltipTarget);

private:
    PIECE(Label, txtAmount);
    PIECE(Node, goIndicatorGreen);
    PIECE(Node, goIndicatorRed);
};

} // namespace velmora
