#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// The list of the deals answer from which a deal came.
enum class DealType { FirstPurchase, SuperSale, StarterPack, OneTimeSale, FashionSeason, Suggested, Diamond, Limited };

/// One deal of the VIP shop, with its rewards summed up by kind.
struct DealData {
    DealData() = default;
    explicit DealData(const Json& rawData, DealType type = DealType::FirstPurchase);

    std::string id;
    std::string typeId;
    std::string priceId; ///< The price level, "1" to "5", which decides the store product.
    std::string title;
    std::string description;
    DealType type = DealType::FirstPurchase;
    std::string promoLabel;
    std::string promoPercentage; ///< "0" for no discount.

    int diamonds = 0;
    int arenaEnergy = 0;
    int pageantEnergy = 0;
    int pageantPass = 0;
    int dollars = 0;
    int emeralds = 0;
    int boosters = 0;

    int secondsLeft = 0;
    std::string price; ///< Of a dollar deal, in diamonds.
    std::string oldPrice;
    std::string thumbUrl;
    std::string rewardPreviewUrl;
    std::string homeIconUrl;
    /// As it was received, with the item rewards that are not summed up.
    Json currentRawData;
};

} // namespace velmora
