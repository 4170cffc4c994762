#pragma once

#include <functional>

#include "rooms/storage/StorageCategoryData.h"
#include "rooms/storage/StorageUsedItems.h"

namespace velmora {

/// What the player owns for a room. What is left of it is always worked out from what stands there.
class StorageInventory {
public:
    /// The lady has a category of her own, and so has the boyfriend of one who is engaged.
    void ReadCategories(const Json& answer, bool isEngaged);
    using ItemReader = std::function<StorageItemData(const Json& entry)>;
    void ReadItems(const Json& answer, const ItemReader& read = &StorageItemData::Parse);
    void MarkSeen(FurnitureType category);
    /// Counts the room's unsaved changes as saved.
    void MarkSaved(const StorageUsedItems& used);

    /// Those of which something is in storage.
    std::vector<StorageCategoryData> StoredCategories(const StorageUsedItems& used) const;
    /// The records of the last items answer that can be placed, with their `colors` brought up to date. An item that
    /// the answer lists twice is offered once, as its later entry has it.
    std::vector<StorageItemPtr> StoredItems(FurnitureType category, const StorageUsedItems& used);

private:
    OrderedMap<FurnitureType, StorageCategoryData> categories;
    std::vector<StorageItemPtr> currentCategoryItems;
};

} // namespace velmora
