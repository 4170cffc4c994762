/*
 * Reads the club prices and works out how the treasury covers a price in emeralds.
 */
#include "guilds/records/PricesData.h"

namespace velmora {

PricesData PricesData::Parse(const Json& answer) {
    const Json& create = answer["create"];
    // The founding prices sit in a list, credits first and emeralds second; a missing entry gives
    // 0.
    const bool hasCreate = create.IsList();
    return {
        .tomatoCredits = answer["tomato"].TryGetInt("credits"),
        .eggEmeralds = answer["egg"].TryGetInt("emeralds"),
        .createCredits = hasCreate && create.Size() > 0 ? create.Items()[0].TryGetInt("credits") : 0,
        .createEmeralds = hasCreate && create.Size() > 1 ? create.Items()[1].TryGetInt("emeralds") : 0,
        .changeNameEmeralds = answer["change_name"].TryGetInt("emeralds"),
        .changeLogoEmeralds = answer["change_logo"].TryGetInt("emeralds"),
    };
}

TreasurySplit TreasurySplit::Of(int price, int treasuryEmeralds, int treasuryDiamonds) {
    const int e = treasuryEmeralds;
    const int d = treasuryDiamonds;
    // Emeralds go first and diamonds fill the gap one for one: price 100 with 30 and 80 gives 30
    // and 70.
    if (e > 0 && d > 0 && e + d >= price && e < price) return {e, price - e, true, true};
    if (e == 0 && d >= price) return {0, price, false, true};
    // Also reached when both together fall short, so the full price shows in emeralds.
    return {price, 0, true, false};
}

} // namespace velmora
