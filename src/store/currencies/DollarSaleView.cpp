/*
 * Draws a deal and keeps a copy in dealData, which the purchase reads on a click.
 */
#include "store/currencies/DollarSaleView.h"

namespace velmora {

REGISTER_COMPONENT(DollarSaleView);

void DollarSaleView::Pupulate(const DealData& deal) {
    dealData = deal;
    packAmount->Show(deal.dollars, !deal.promoLabel.empty());
    txtPrice->SetText(deal.price);
}

} // namespace velmora
