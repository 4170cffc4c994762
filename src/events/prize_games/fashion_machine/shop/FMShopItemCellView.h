#pragma once

#include "avatar/items/ItemBase.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// An item in the machine's shop: its picture, what it is worth, and whether she owns it in every colour.
class FMShopItemCellView : public CellView {
public:
    void Populate(const ItemPtr& item);
    void Select();
    void DeSelect();
    void Toggle() { Selected ? DeSelect() : Select(); }
    void RefreshCellView() override;

    ItemPtr data;
    bool Selected = false;

private:
    PIECE(ItemThumbView, itemThumbView);
    OPTIONAL_PIECE(PriceView, price);
    PIECE(Node, checkedItem);
};

} // namespace velmora
