#pragma once

#include "core/state/records/Price.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/prices/PriceView.h"

namespace velmora {

/// The joker deck: a joker onto the open card, for a price; everything fits onto it.
class SolitaireJokerCardsDeck : public Component {
public:
    void PopulateData(Price jokerPrice);
    Price JokerPrice() const { return price; }
    void Shake(bool on);

    PIECE(Button, button);

private:
    PIECE(PriceView, priceView);
    PIECE(Node, objJoker);
    PROPERTY(float, shakeAngle, 4);
    PROPERTY(float, shakePeriod, 0.5f);
    Price price;
    RoutineHandle shake;
};

} // namespace velmora
