#pragma once

#include "base/Json.h"
#include "store/boosters/BoosterData.h"

namespace velmora {

/// A stock item that raises the stat `name` for `secondsLeft` once it is consumed.
struct PopularityBooster : BoosterData {
    static PopularityBooster Parse(const Json& record);

    int expireTime = 0; ///< The seconds for which it was still in effect when it was read.
    int value = 0;
    bool isPercentageBoost = false;
    bool isBuyable = false;
    bool canBeConsumed = false;
};

} // namespace velmora
