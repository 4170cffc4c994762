#pragma once

#include "engine/scene/Component.h"
#include "store/inventory/InventoryItemData.h"

namespace velmora {

class ItemThumbView;
class Label;

/// An item's picture and amount: a cell of the inventory's grid, or the picture in its footer.
class InventoryItem : public Component {
public:
    void PopulateData(const InventoryItemData& data);
    void ToggleSelection(bool isSelected);

    InventoryItemData itemData;

private:
    PIECE(ItemThumbView, itemThumbView);
    PIECE(Label, txtAmount);
};

} // namespace velmora
