/*
 * Reads a price and measures it against the balances in PlayerData at the moment of the call, so
 * results change as the player earns or spends.
 */
#include "core/state/records/Price.h"

#include <algorithm>

#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"

namespace velmora {
namespace {

// The 64-bit balance widens the subtraction; a surplus comes out negative and is raised to 0.
int Shortfall(int amount, int64_t balance) {
    return std::max(0, Utilities::ClampToInt(amount - balance));
}

} // namespace

Price Price::Parse(const Json& record, std::string_view amountKey, std::string_view currencyKey) {
    return {ParseResource(record.TryGetString(currencyKey)), record.TryGetInt(amountKey)};
}

std::string Price::CurrencyCode() const {
    return std::to_string(static_cast<int>(currency));
}

// For 20 emeralds with 12 emeralds and 5 diamonds held, this gives 20 - 17 = 3, while
// DiamondsForEmeralds gives 20 - 12 = 8. Experience and None give 0, so they count as affordable.
int Price::Missing() const {
    switch (currency) {
        case Resource::Dollars: return Shortfall(amount, PlayerData.dollars);
        case Resource::Diamonds: return Shortfall(amount, PlayerData.diamonds);
        case Resource::Emeralds:
        case Resource::BothGems: return Shortfall(amount, int64_t{PlayerData.emeralds} + PlayerData.diamonds);
        case Resource::FashionPoints: return Shortfall(amount, PlayerData.fashionPoints);
        case Resource::Energy: return Shortfall(amount, PlayerData.arenaEnergy);
        case Resource::Experience:
        case Resource::None: break;
    }
    return 0;
}

int Price::DiamondsForEmeralds() const {
    const bool isInEmeralds = currency == Resource::Emeralds || currency == Resource::BothGems;
    return isInEmeralds ? Shortfall(amount, PlayerData.emeralds) : 0;
}

} // namespace velmora
