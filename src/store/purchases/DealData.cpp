/*
 * Reads a deal from the server's JSON, copying its texts and turning its list of rewards into one
 * number per kind. Kinds that are not recognised stay available only in currentRawData.
 */
#include "store/purchases/DealData.h"

#include <map>

namespace velmora {
namespace {

// Maps the server's reward names to the fields that hold their amounts. A new kind with a plain
// amount needs just a field and a line here. Two names share the dollars field.
const std::map<std::string, int DealData::*> kAmountByKind = {
    {"Credits", &DealData::diamonds},
    {"runwaria energy added", &DealData::arenaEnergy},
    {"beauty_pageant energy added", &DealData::pageantEnergy},
    {"Beauty pageant pass", &DealData::pageantPass},
    {"Dollars", &DealData::dollars},
    {"Level Exchange Rate Dollars", &DealData::dollars},
    {"Emeralds", &DealData::emeralds},
};

} // namespace

DealData::DealData(const Json& rawData, DealType type)
    : id(rawData.TryGetString("id")),
      typeId(rawData.TryGetString("type_id")),
      priceId(rawData.TryGetString("price_id")),
      title(rawData.TryGetString("name")),
      description(rawData.TryGetString("description")),
      type(type),
      promoLabel(rawData.TryGetString("promo_label")),
      promoPercentage(rawData.TryGetString("promo_percentage")),
      secondsLeft(rawData.TryGetInt("timeleft")),
      price(rawData.TryGetString("price")),
      oldPrice(rawData.TryGetString("regular_price")),
      thumbUrl(rawData.TryGetString("thumb")),
      rewardPreviewUrl(rawData.TryGetString("reward_preview")),
      homeIconUrl(rawData.TryGetString("home_icon_url")),
      currentRawData(rawData) {
    for (const Json& reward : rawData["rewards_info"].Items()) {
        const std::string kind = reward.TryGetString("type_name");
        if (kind == "Random item") {
            // Random items add up: two entries with amounts 2 and 3 give 5 boosters.
            boosters += reward.TryGetInt("amount");
        } else if (const auto field = kAmountByKind.find(kind); field != kAmountByKind.end()) {
            // The found entry holds a pointer to a member, which is applied to this deal:
            // "Emeralds" with an amount of 20 sets emeralds to 20.
            this->*field->second = reward.TryGetInt("amount");
        }
    }
}

} // namespace velmora
