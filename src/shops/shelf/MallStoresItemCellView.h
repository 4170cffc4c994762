#pragma once

#include "avatar/items/ItemBase.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/RecyclingScroller.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// Something for sale, with its price: "Prefabs/Mall/ItemCell", on a shelf, in a grid or in a cart.
class MallStoresItemCellView : public CellView {
public:
    /// It is selected if the record is.
    void Populate(const ItemPtr& itemData);
    void RefreshCellView() override { Populate(data); }

    void Select() { SetSelected(true); }
    void DeSelect() { SetSelected(false); }
    void Toggle() { SetSelected(!Selected); }

    /// For a screen that leaves the selecting to its cells: toggles, and raises `OnItemClickEvent`.
    void OnItemClick();

    /// The picture, which the tutorials make shine.
    Node* RawImage() const { return itemThumbView->imageHandler->node; }

    Callback<ItemPtr, bool> OnItemClickEvent;
    Callback<ItemPtr> OnRemoveClickEvent;

    ItemPtr data;
    bool Selected = false;
    /// It shows the colour that was chosen.
    PROPERTY(bool, isCartItem, false);
    /// Its remove button shows only while it is selected.
    PROPERTY(bool, DeleteOnSelect, false);
    PIECE(ItemThumbView, itemThumbView);

private:
    void OnCreate() override;

    void ShowThumb();
    void ShowPrice();
    void SetSelected(bool isSelected);
    void SignSetActive(bool show);

    PIECE(PriceView, containerCurrency);
    PIECE(Node, lockedSign);
    PIECE(Label, levelLabel);
    PIECE(Node, isNewSign);
    PIECE(Node, checkedItem);
    OPTIONAL_PIECE(Button, deleteSign);
};

} // namespace velmora
