#pragma once

#include <vector>

#include "base/Json.h"
#include "core/state/records/CategoryItemData.h"
#include "core/state/records/Price.h"

namespace velmora {

/// A store's categories, and what it keeps for the player's next level.
struct MallCategoriesData {
    static MallCategoriesData Parse(const Json& answer);

    bool HasLockedLevel() const { return lockedLevelClothes != "0"; }

    std::vector<CategoryItemData> categoriesData;
    std::string lockedLevelClothes = "0";
    std::optional<Price> unlockPrice;
};

} // namespace velmora
