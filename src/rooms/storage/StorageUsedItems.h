#pragma once

#include <map>

#include "rooms/storage/StorageItemData.h"

namespace velmora {

/// What stands in the room, and by how much that differs from what was saved.
class StorageUsedItems {
public:
    void AddFurnitureToUsedItems(const FurnitureData& placed, bool isNew);
    /// A saved object has been taken out.
    void NoteRemoved(const FurnitureData& removed);

    bool HoldsPiece(const std::string& id) const;
    /// Whether that person, pet or car is in the room.
    bool IsItemUsed(const StorageItemData& companion) const;
    /// The pieces of a category that have been placed since the last save, less those taken out.
    int UnsavedCount(FurnitureType category) const;

    std::vector<StorageItemPtr> usedItems;

private:
    std::map<FurnitureType, int> unsavedCounts;
};

} // namespace velmora
