/*
 * Adds one of two pictures to the common sale panel, the first for the price id "3".
 */
#include "store/sales/OneTimeSaleController.h"

namespace velmora {

REGISTER_COMPONENT(OneTimeSaleController);

void OneTimeSaleController::Populate(const DealData& deal, Action onDealGone) {
    SalePanel::Populate(deal, std::move(onDealGone));
    imgIconLady->SetSprite(deal.priceId == "3" ? spriteIconLady1 : spriteIconLady2);
}

} // namespace velmora
