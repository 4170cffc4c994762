/*
 * Keeps the records of what is placed, together with a signed count for each category of what
 * changed since the last save. Adding an object extends the list and may raise the count, while
 * NoteRemoved changes the count alone and leaves the list to its owner.
 */
#include "rooms/storage/StorageUsedItems.h"

#include <algorithm>

namespace velmora {

void StorageUsedItems::AddFurnitureToUsedItems(const FurnitureData& placed, bool isNew) {
    // Guests come and go by a list of their own.
    if (placed.IsDefault() || placed.item_type == FurnitureType::Guest) return;
    usedItems.push_back(std::make_shared<StorageItemData>(StorageItemData::Of(placed)));
    // One view serves any number of rooms.
    if (isNew && placed.item_type != FurnitureType::Views) ++unsavedCounts[CategoryOf(placed.item_type)];
}

void StorageUsedItems::NoteRemoved(const FurnitureData& removed) {
    if (!removed.IsDefault()) --unsavedCounts[CategoryOf(removed.item_type)];
}

bool StorageUsedItems::HoldsPiece(const std::string& id) const {
    return std::ranges::any_of(usedItems, [&](const StorageItemPtr& used) {
        return !IsCompanion(used->item_type) && std::to_string(used->id) == id;
    });
}

bool StorageUsedItems::IsItemUsed(const StorageItemData& companion) const {
    // A person's type is its own category, so a match of type is enough. For other companions an
    // id must match too, either the catalogue's or the record's own.
    const bool isPerson = CategoryOf(companion.item_type) == companion.item_type;
    return std::ranges::any_of(usedItems, [&](const StorageItemPtr& used) {
        return used->item_type == companion.item_type &&
               (isPerson || used->id == companion.item_id || used->id == companion.id);
    });
}

int StorageUsedItems::UnsavedCount(FurnitureType category) const {
    // A category that was not counted reads as 0, and no entry is made for it.
    const auto found = unsavedCounts.find(category);
    return found == unsavedCounts.end() ? 0 : found->second;
}

} // namespace velmora
