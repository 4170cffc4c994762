#include "store/currencies/DiamondPackage.h"

#include "core/analytics/AnalyticsManager.h"
#include "store/purchases/PaymentsManager.h"

namespace velmora {

REGISTER_COMPONENT(DiamondPackage);

void DiamondPackage::OnCreate() {
    button->onClick.Connect(this, &DiamondPackage::OnPackClick);
}

void DiamondPackage::Populate(const DealData& deal, Action onBought) {
    dealData = deal;
    whenBought = std::move(onBought);
    Show(deal.diamonds, !deal.promoLabel.empty());
}

void DiamondPackage::Populate(int amount) {
    dealData.reset();
    Show(amount, false);
}

void DiamondPackage::Show(int amount, bool isPromoted) {
    SetActive(true);
    packAmount->Show(amount, isPromoted);
    storePrice->Show(PackId);
}

void DiamondPackage::OnPackClick() {
    if (!dealData) {
        PaymentsManager::instance->PurchaseProduct(PackId, {});
        return AnalyticsManager::LogError("Missing deal data");
    }
    PaymentsManager::instance->PurchaseVipShopDeal(PackId, whenBought, dealData->id);
    if (dealData->id.empty()) {
        AnalyticsManager::LogError("Pack: " + PackId);
        AnalyticsManager::LogException("Deals Error", "Missing DEAL_ID");
    }
}

} // namespace velmora
