#pragma once

#include "base/Json.h"

namespace velmora {

/// The club prices: products for duels, founding, renaming and a new logo.
struct PricesData {
    int tomatoCredits = 0;
    int eggEmeralds = 0;
    int createCredits = 0;
    int createEmeralds = 0;
    int changeNameEmeralds = 0;
    int changeLogoEmeralds = 0;

    static PricesData Parse(const Json& answer);
};

/// How a price in emeralds is paid from the club's treasury, as the price buttons show it; the server decides.
struct TreasurySplit {
    int emeralds = 0;
    int diamonds = 0;
    bool showsEmeralds = true;
    bool showsDiamonds = false;

    static TreasurySplit Of(int price, int treasuryEmeralds, int treasuryDiamonds);
};

} // namespace velmora
