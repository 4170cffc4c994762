/*
 * Shows a diamond pack with its amount and store price, and starts the purchase when it is
 * pressed. Which Populate was called last decides the route: with a deal, its id and the callback
 * go along; with a bare amount, the pack is bought as a plain product.
 */
#include "store/currencies/DiamondPackage.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "store/purchases/PaymentsManager.h"

namespace velmora {

REGISTER_COMPONENT(DiamondPackage);

void DiamondPackage::OnCreate() {
    button->onClick.Connect(this, &DiamondPackage::OnPackClick);
}

void DiamondPackage::Populate(const DealData& deal, Action onBought) {
    dealData = deal;
    whenBought = std::move(onBought);
    // Any text in promoLabel marks the pack as promoted; the text itself is not passed on.
    Show(deal.diamonds, !deal.promoLabel.empty());
}

void DiamondPackage::Populate(int amount) {
    // Drops a deal from an earlier use of this view, which a press would otherwise still buy. The
    // old callback stays but is not used on the plain route.
    dealData.reset();
    Show(amount, false);
}

void DiamondPackage::Show(int amount, bool isPromoted) {
    SetActive(true);
    diamonds = amount;
    packAmount->Show(amount, isPromoted);
    // The price is looked up by PackId, so it does not depend on the amount shown.
    storePrice->Show(PackId);
}

void DiamondPackage::OnPackClick() {
    if (!dealData) {
        PaymentsManager::instance->PurchaseProduct(PackId, {}, {}, ShownName());
        return AnalyticsManager::LogError("Missing deal data");
    }
    PaymentsManager::instance->PurchaseVipShopDeal(PackId, whenBought, dealData->id, ShownName());
    // A deal without an id is still sent for purchase; the check only logs it, together with the
    // pack concerned.
    if (dealData->id.empty()) {
        AnalyticsManager::LogError("Pack: " + PackId);
        AnalyticsManager::LogException("Deals Error", "Missing DEAL_ID");
    }
}

std::string DiamondPackage::ShownName() const {
    return Translate("vipshop_pack_name", Utilities::FormatNumbers(diamonds));
}

} // namespace velmora
