/*
 * Shows a pack's price, and works out the former price from the current one and the discount. The
 * label is written at once and, if the payments aren't initialised yet, a second time when they
 * report in.
 */
#include "store/vip_shop/StorePrice.h"

#include <fmt/format.h>
#include <cmath>

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "store/purchases/PaymentsManager.h"

namespace velmora {

std::optional<std::string> OldPriceText(const StoreProduct& product, const std::string& promoPercentage) {
    const std::optional<double> price = ParseDouble(product.localizedPrice);
    const double discount = ParseDouble(promoPercentage).value_or(0);
    // A discount of 0 means there is no former price, and 100 would divide by zero below. Text
    // that is no number counts as 0.
    if (!price || discount <= 0 || discount >= 100) return std::nullopt;
    // The price becomes a whole number first, so that half a cent rounds as it does on paper.
    const double cents = std::round(std::round(*price * 10'000) / (100 - discount));
    // For 3.99 at 30 per cent off, 39900 / 70 gives 570 cents, shown as 5.70 after the currency
    // code.
    return fmt::format("{} {:.2f}", product.isoCurrencyCode, cents / 100);
}

REGISTER_COMPONENT(StorePrice);

void StorePrice::Show(const std::string& newPackId, const std::string& newPromoPercentage) {
    packId = newPackId;
    promoPercentage = newPromoPercentage;
    UpdatePriceButton();

    PaymentsManager& payments = *PaymentsManager::instance;
    // Show can be called again for another pack, so the earlier connection is dropped before a new
    // one is made.
    payments.onPaymentsInit.Disconnect(this);
    if (!payments.IsInitialized()) payments.onPaymentsInit.Connect(this, &StorePrice::UpdatePriceButton);
}

void StorePrice::UpdatePriceButton() {
    const PaymentsManager& payments = *PaymentsManager::instance;
    // Initialised without products means that the store failed; not yet initialised is mere
    // waiting and raises no popup.
    if (payments.IsInitialized() && payments.ProductInfo.empty())
        GUIManager::instance->ShowErrorPopup(Translate("payments_initialize_fail"));
    txtPrice->SetText(payments.PriceText(packId));
    // The old price label is optional, and the rest of the method is about that label alone.
    if (!txtOldPrice) return;

    const auto product = payments.GetProductByPackId(packId);
    const auto oldPrice = product ? OldPriceText(*product, promoPercentage) : std::nullopt;
    txtOldPrice->SetActive(oldPrice.has_value());
    txtOldPrice->SetText(oldPrice.value_or(""));
}

} // namespace velmora
