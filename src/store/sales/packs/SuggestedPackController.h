#pragma once

#include "store/sales/SalePanel.h"

namespace velmora {

/// One suggested pack, whose main amount is its diamonds or, when it has none, its emeralds.
class SuggestedPackController : public SalePanel {
public:
    void Populate(const DealData& deal, Action onDealGone) override;

private:
    // The pictures and rays of either kind.
    PIECES(Node, diamondsLook);
    PIECES(Node, emeraldsLook);
};

} // namespace velmora
