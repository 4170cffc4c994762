#include "shops/cart/CartTotals.h"

#include <algorithm>

#include "base/Decimals.h"
#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

int Sum(int a, int b) {
    return Utilities::ClampToInt(int64_t{a} + b);
}

} // namespace

CartTotals CartTotals::Of(const std::vector<ItemPtr>& items) {
    return Of(items, PlayerData.isLoyaltyCardAvailable ? PlayerData.loyaltyCardDiscount : 0);
}

CartTotals CartTotals::Of(const std::vector<ItemPtr>& items, int discountPercent, bool countsLostPoints) {
    const auto costIn = [&items, discountPercent](Resource currency) {
        int total = 0;
        for (const ItemPtr& item : items) total = Sum(total, item->currencyType == currency ? item->price : 0);
        return Discounted(std::max(total, 0), discountPercent);
    };

    CartTotals totals;
    totals.totalDollars = costIn(Resource::Dollars);
    totals.totalEmeralds = costIn(Resource::Emeralds);
    totals.totalDiamonds = costIn(Resource::Diamonds);
    for (const ItemPtr& item : items) {
        if (countsLostPoints || item->fashionPoints > 0)
            totals.totalFashionPoints = Sum(totals.totalFashionPoints, item->fashionPoints);
    }
    totals.HandleNotEnoughEmeralds();
    return totals;
}

int CartTotals::Discounted(int total, int percent) {
    return static_cast<int>(::velmora::Discounted(total, percent));
}

void CartTotals::HandleNotEnoughEmeralds() {
    const int paidInEmeralds = std::clamp<int64_t>(PlayerData.emeralds, 0, totalEmeralds);
    diamondsCoverEmeralds = paidInEmeralds < totalEmeralds;
    totalDiamonds = Sum(totalDiamonds, totalEmeralds - paidInEmeralds);
    totalEmeralds = paidInEmeralds;
}

// The emeralds always suffice: what she lacks of them is among the diamonds. So the diamonds alone are weighed against
// hers; weighing both against both would ask too few diamonds of her when her spare emeralds cannot pay for diamond
// goods.
std::optional<Price> CartTotals::Shortfall() const {
    for (const Price price : {Price{Resource::Dollars, totalDollars}, Price{Resource::Diamonds, totalDiamonds}}) {
        if (!price.IsAffordable()) return Price{price.currency, price.Missing()};
    }
    return std::nullopt;
}

} // namespace velmora
