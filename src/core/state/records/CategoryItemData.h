#pragma once

#include <string>

namespace velmora {

/// One category of the wardrobe, the mall or the salon.
struct CategoryItemData {
    int itemCount = 0;
    std::string id = {};
    bool isSeen = true;
    std::string translatedName = {};
    std::string mainCategory = {};
    bool hasNewItems = false;
};

} // namespace velmora
