#pragma once

#include <algorithm>
#include <vector>

#include "avatar/items/ItemBase.h"

namespace velmora {

/// One row of a grid of items.
struct WardrobeRowData {
    static constexpr int kItemsPerRow = 6;

    /// Takes up to `rowCount` items, and returns where the next row starts.
    template <std::derived_from<ItemBase> Item>
    int UpdateData(const std::vector<std::shared_ptr<Item>>& itemsList, int startIndex, int rowCount = kItemsPerRow) {
        items.clear();
        const int end = std::min(startIndex + rowCount, static_cast<int>(itemsList.size()));
        for (int index = startIndex; index < end; ++index) {
            if (itemsList[index]) items.emplace_back(itemsList[index])->isGrid = true;
        }
        return startIndex + rowCount;
    }

    /// The whole list, cut into rows.
    template <std::derived_from<ItemBase> Item>
    static std::vector<std::shared_ptr<WardrobeRowData>> RowsOf(const std::vector<std::shared_ptr<Item>>& itemsList) {
        std::vector<std::shared_ptr<WardrobeRowData>> rows;
        for (int start = 0; start < static_cast<int>(itemsList.size());)
            start = rows.emplace_back(std::make_shared<WardrobeRowData>())->UpdateData(itemsList, start);
        return rows;
    }

    std::vector<ItemPtr> items;
};

} // namespace velmora
