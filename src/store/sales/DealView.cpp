/*
 * Shows a deal's price and countdown, and starts its purchase when the button is tapped. Populate
 * has to come before a tap or SetSecondsLeft, as both use what it stores.
 */
#include "store/sales/DealView.h"

#include "store/purchases/PaymentsManager.h"

namespace velmora {

void DealView::OnCreate() {
    btnBuy->onClick.Connect(this, &DealView::OnBuyClick);
}

void DealView::Populate(const DealData& deal, Action onDealGone) {
    dealData = deal;
    whenGone = std::move(onDealGone);
    storePrice->Show(PaymentsManager::GetDealPackIdByPriceId(deal.priceId), deal.promoPercentage);
    if (dealTimer) dealTimer->Start(deal.currentRawData["timeleft"], whenGone);
}

void DealView::OnBuyClick() {
    // Holds copies of both actions, so that a purchase which ends after the view has closed needs
    // nothing from it.
    const auto onDealBought = [announce = Announcement(), onDealGone = whenGone] {
        announce();
        onDealGone();
    };
    PaymentsManager::instance->PurchaseVipShopDeal(PaymentsManager::GetDealPackIdByPriceId(dealData.priceId),
                                                   {Forever(), onDealBought}, dealData.id, ShownName());
}

std::string DealView::ShownName() const {
    const std::string shown = txtTitle ? txtTitle->PlainText() : "";
    return shown.empty() ? dealData.title : shown;
}

} // namespace velmora
