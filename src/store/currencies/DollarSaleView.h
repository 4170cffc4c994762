#pragma once

#include "engine/ui/controls/Button.h"
#include "store/currencies/PackAmount.h"
#include "store/purchases/DealData.h"

namespace velmora {

/// One pack of dollars, which costs diamonds.
class DollarSaleView : public Component {
public:
    void Pupulate(const DealData& deal);

    DealData dealData;

    PIECE(Button, button);

private:
    PIECE(PackAmount, packAmount);
    PIECE(Label, txtPrice);
};

} // namespace velmora
