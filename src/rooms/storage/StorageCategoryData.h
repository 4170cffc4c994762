#pragma once

#include "base/Json.h"
#include "rooms/furniture/FurnitureType.h"

namespace velmora {

/// One kind of furniture in the storage, with how much of it the player owns.
struct StorageCategoryData {
    static StorageCategoryData Parse(const Json& entry) {
        return {.furnitureType = static_cast<FurnitureType>(entry.TryGetInt("type")),
                .itemsCount = entry.TryGetInt("count"),
                .usedItems = entry.TryGetInt("used"),
                .isSeen = entry.TryGetInt("seen", 1) != 0,
                .label = entry.TryGetString("label")};
    }

    FurnitureType furnitureType = FurnitureType::None;
    int itemsCount = 0;
    /// How many are placed, as last saved.
    int usedItems = 0;
    bool isSeen = true;
    std::string label;
};

} // namespace velmora
