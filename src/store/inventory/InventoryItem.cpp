/*
 * Shows an item's picture and amount, and keeps the record that the inventory reads back when the
 * cell is tapped or its item is consumed.
 */
#include "store/inventory/InventoryItem.h"

#include "engine/ui/Label.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

REGISTER_COMPONENT(InventoryItem);

void InventoryItem::PopulateData(const InventoryItemData& data) {
    itemData = data;
    itemThumbView->Load(data.thumbUrl, ThumbTypes::Consumable);
    txtAmount->SetText(std::to_string(data.itemsAmount));
}

void InventoryItem::ToggleSelection(bool isSelected) {
    itemThumbView->SetSelected(isSelected);
}

} // namespace velmora
