#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/state/records/Places.h"

namespace velmora {

/// One store of a street.
struct StreetShopData {
    bool IsLockedBy(std::string_view reason) const { return std::ranges::count(lockedBy, reason) > 0; }

    int id = 0;
    std::string shopName = {};
    std::string shopLogo = {};              ///< A sprite of the street's atlas.
    std::vector<std::string> lockedBy = {}; ///< "level" or "permission".
    int minlevel = 0;
    bool hasPromotion = false;
    int promotionPercent = 0;
    StoreType storeType = StoreType::Lady;
};

} // namespace velmora
