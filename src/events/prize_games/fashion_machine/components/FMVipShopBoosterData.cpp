/*
 * Turns an offer's JSON into plain fields and a price map that holds five component keys from the
 * start.
 */
#include "events/prize_games/fashion_machine/components/FMVipShopBoosterData.h"

namespace velmora {

namespace {

constexpr const char* kPriceKeys[] = {"component_1", "component_2", "component_3", "component_4", "component_5"};

} // namespace

FMVipShopBoosterData::FMVipShopBoosterData() {
    for (const char* key : kPriceKeys) priceInMaterials[key] = 0;
}

void FMVipShopBoosterData::Read(const Json& offer) {
    id = offer.TryGetString("id");
    name = offer.TryGetString("name");
    originalName = offer.TryGetString("original_name");
    thumbUrl = offer.TryGetString("thumb");
    type = offer.TryGetInt("type");
    energyType = offer.TryGetInt("energy_type");
    boosterBonus = offer.TryGetInt("booster_bonus");
    boosterGroup = offer.TryGetInt("booster_group");
    energy = offer.TryGetInt("energy");
    durationSeconds = offer.TryGetInt("time");
    // Named prices overwrite the zeros or add new keys. An offer asking only 3 of component_2
    // leaves the other four at 0, which the view takes as not asked for.
    for (const auto& [key, value] : offer["components"].Members())
        priceInMaterials[key] = offer["components"].TryGetInt(key);
}

} // namespace velmora
