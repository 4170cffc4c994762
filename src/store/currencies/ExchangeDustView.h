#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// Shows how much emerald dust the player has, and how much makes an emerald.
class ExchangeDustView : public Component {
public:
    void Populate();

private:
    void SetExchangeRate(int dustCurrent, int dustTarget, int emerald);

    PIECE(Label, txtDustCurrentAmount);
    PIECE(Label, txtDustTargetAmount);
    PIECE(Label, txtEmeraldAmount);
    PIECE(Node, goLoading);
};

} // namespace velmora
