/*
 * Keeps the categories and the items of the last answer, and works out what is left in storage by
 * subtracting what stands in the room. Categories are compared by count, items by the ids of their
 * pieces. Nothing is deducted when a piece is placed, so callers ask again with the current used
 * items.
 */
#include "rooms/storage/StorageInventory.h"

#include <algorithm>

namespace velmora {

namespace {

/// These answers come as a list, or as an object whose keys mean nothing.
Json::List EntriesOf(const Json& answer) {
    Json::List entries = answer.Items();
    for (const auto& [key, entry] : answer.Members()) entries.push_back(entry);
    std::erase_if(entries, [](const Json& entry) { return !entry.IsObject(); });
    return entries;
}

// The unsaved count can be negative: 3 saved and a count of -1 give 2. Companions count as 0,
// which keeps their categories listed while they are in the room.
int CurrentlyUsedItems(const StorageCategoryData& category, const StorageUsedItems& used) {
    if (IsCompanion(category.furnitureType)) return 0;
    return std::max(0, category.usedItems + used.UnsavedCount(category.furnitureType));
}

StorageItemData::Pieces StoredPieces(const StorageItemData& item, const StorageUsedItems& used) {
    StorageItemData::Pieces stored;
    for (const auto& [color, ids] : item.colorsDictionary) {
        for (const std::string& id : ids) {
            // A colour gets an entry only once a free piece is found, so an empty result means
            // that nothing is left.
            if (!used.HoldsPiece(id)) stored[color].push_back(id);
        }
    }
    return stored;
}

} // namespace

void StorageInventory::ReadCategories(const Json& answer, bool isEngaged) {
    categories.clear();
    if (answer.IsAbsent()) return;
    const auto add = [this](const StorageCategoryData& category) { categories[category.furnitureType] = category; };
    for (const Json& entry : EntriesOf(answer)) add(StorageCategoryData::Parse(entry));
    // Added after the server's entries, so these replace any entry of the same type.
    add({.furnitureType = FurnitureType::Lady, .itemsCount = 1});
    if (isEngaged) add({.furnitureType = FurnitureType::Boy, .itemsCount = 1});
}

void StorageInventory::ReadItems(const Json& answer, const ItemReader& read) {
    currentCategoryItems.clear();
    for (const Json& entry : EntriesOf(answer)) {
        auto item = std::make_shared<StorageItemData>(read(entry));
        // A piece without pictures would stand in the room unseen, where no tap could find it to take it away again.
        if (!item->imgs_url.empty()) currentCategoryItems.push_back(std::move(item));
    }
}

void StorageInventory::MarkSeen(FurnitureType category) {
    if (StorageCategoryData* found = categories.Find(category)) found->isSeen = true;
}

// Afterwards `used` must be rebuilt from the saved room, or its unsaved count would be added
// again: 3 and 2 make 5, then 7.
void StorageInventory::MarkSaved(const StorageUsedItems& used) {
    for (auto& [type, category] : categories) category.usedItems = CurrentlyUsedItems(category, used);
}

std::vector<StorageCategoryData> StorageInventory::StoredCategories(const StorageUsedItems& used) const {
    std::vector<StorageCategoryData> stored;
    for (const auto& [type, category] : categories) {
        if (CurrentlyUsedItems(category, used) < category.itemsCount) stored.push_back(category);
    }
    return stored;
}

std::vector<StorageItemPtr> StorageInventory::StoredItems(FurnitureType category, const StorageUsedItems& used) {
    std::vector<StorageItemPtr> stored;
    for (const StorageItemPtr& item : currentCategoryItems) {
        // Done before the filter, since whether an item is left depends on it. Companions are
        // judged by their presence in the room instead of by pieces.
        item->colors = StoredPieces(*item, used);
        const bool isLeft = IsCompanion(item->item_type) ? !used.IsItemUsed(*item) : !item->colors.empty();
        if (!isLeft || CategoryOf(item->item_type) != category) continue;
        std::erase_if(stored, [&](const StorageItemPtr& earlier) {
            return earlier->item_type == item->item_type && earlier->item_id == item->item_id;
        });
        stored.push_back(item);
    }
    return stored;
}

} // namespace velmora
