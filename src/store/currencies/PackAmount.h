#pragma once

#include "engine/ui/Label.h"

namespace velmora {

/// What a pack of diamonds or dollars holds. A promotion doubles a pack, so it shows half as the former amount.
class PackAmount : public Component {
public:
    void Show(int amount, bool isPromoted);

private:
    PIECE(Label, txtPackageAmount);
    PIECE(Label, txtOldAmount);
    PIECE(Node, goPromoLabel);
    PROPERTY(Color, AmountColor, {});
    PROPERTY(Color, PromoAmountColor, {});
};

} // namespace velmora
