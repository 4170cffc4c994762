/*
 * Reads one background from the server's answer and orders the owned ones by id.
 */
#include "social/profile/backgrounds/BackgroundItemData.h"

#include <cstdlib>

namespace velmora {

BackgroundItemData BackgroundItemData::ParseBackground(const Json& entry) {
    BackgroundItemData item;
    item.id = entry["id"].Text();
    item.thumbUrl = entry["thumb_url"].Text();
    item.imageUrl = entry["url"].Text();
    item.isOwned = entry.Has("unlocked");
    // An owned item keeps the defaults: level 0, price 0 and no currency.
    if (item.isOwned) return item;
    item.minLevel = entry.TryGetInt("min_level");
    item.price = entry.TryGetInt("price");
    item.currencyType = static_cast<Resource>(entry.TryGetInt("currency"));
    return item;
}

void SortBackgrounds(std::vector<BackgroundItemData>& backgrounds) {
    const auto number = [](const BackgroundItemData& item) { return std::atoi(item.id.c_str()); };
    // Both loops stop at the first item that is not owned, so the owned ones must already be at
    // the front. Owned ids 3, 12, 7 become 12, 7, 3; compared as text, 7 would come before 12.
    for (size_t i = 0; i + 1 < backgrounds.size() && backgrounds[i].isOwned; ++i) {
        for (size_t j = i + 1; j < backgrounds.size() && backgrounds[j].isOwned; ++j) {
            if (number(backgrounds[i]) < number(backgrounds[j])) std::swap(backgrounds[i], backgrounds[j]);
        }
    }
}

} // namespace velmora
