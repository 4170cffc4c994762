/*
 * Turns the answer about categories into one entry per id, with the next level's locked clothes
 * and their optional price.
 */
#include "shops/mall/MallCategoriesData.h"

#include <algorithm>

namespace velmora {

MallCategoriesData MallCategoriesData::Parse(const Json& answer) {
    MallCategoriesData data;
    for (const Json& record : answer["categories"].Items()) {
        const CategoryItemData category{.itemCount = record.TryGetInt("itemsCount"),
                                        .id = record.TryGetString("id"),
                                        .translatedName = record.TryGetString("nameTranslated"),
                                        .hasNewItems = record.TryGetInt("hasNewItems") != 0};
        // A repeated id overwrites the earlier record in its place: ids 4, 7, 4 give two entries,
        // the third record standing first.
        const auto earlier = std::ranges::find(data.categoriesData, category.id, &CategoryItemData::id);
        (earlier == data.categoriesData.end() ? data.categoriesData.emplace_back() : *earlier) = category;
    }
    // Without the field "0" stands, and HasLockedLevel is false.
    data.lockedLevelClothes = answer.TryGetString("nextLevelLocked", "0");
    if (const Json& price = answer["nextLevelUnlockPrice"]; price.IsObject())
        data.unlockPrice = Price::Parse(price, "price");
    return data;
}

} // namespace velmora
