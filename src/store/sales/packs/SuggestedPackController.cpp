/*
 * Puts the promotion's label over the percentage that SalePanel has just shown, and picks the look
 * of the main amount.
 */
#include "store/sales/packs/SuggestedPackController.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(SuggestedPackController);

void SuggestedPackController::Populate(const DealData& deal, Action onDealGone) {
    SalePanel::Populate(deal, std::move(onDealGone));
    ShowDiscount(deal.promoLabel);

    // No diamonds and 50 emeralds show 50 as emeralds; with neither, the diamonds look stays.
    const bool isEmeralds = deal.diamonds == 0 && deal.emeralds >= 1;
    if (isEmeralds) txtDiamonds->SetText(Utilities::FormatNumbers(deal.emeralds, true));
    for (const Ref<Node>& part : diamondsLook) part->SetActive(!isEmeralds);
    for (const Ref<Node>& part : emeraldsLook) part->SetActive(isEmeralds);
}

} // namespace velmora
