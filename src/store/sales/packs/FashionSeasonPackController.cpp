/*
 * Shows the price of the premium pass and starts its purchase. Populate comes before a tap, which
 * copies the action it stored.
 */
#include "store/sales/packs/FashionSeasonPackController.h"

#include "core/state/StaticData.h"
#include "store/purchases/PaymentsManager.h"

namespace velmora {

REGISTER_COMPONENT(FashionSeasonPackController);

void FashionSeasonPackController::OnCreate() {
    btnBuy->onClick.Connect(this, &FashionSeasonPackController::OnBuyClick);
}

void FashionSeasonPackController::Populate(Action onBought) {
    whenBought = std::move(onBought);
    storePrice->Show("fashion_seasons");
}

void FashionSeasonPackController::OnBuyClick() {
    // The flag is set before onBought runs, so that whatever this refreshes already finds the pass
    // bought.
    const auto onUnlocked = [onBought = whenBought] {
        StaticData.isPremiumBought = true;
        onBought();
    };
    PaymentsManager::instance->PurchaseFashionSeasonsPremium({Forever(), onUnlocked});
}

} // namespace velmora
