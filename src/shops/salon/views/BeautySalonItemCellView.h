#pragma once

#include "avatar/items/ItemBase.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "ui_kit/prices/PriceView.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A feature's thumbnail, with whichever marks its template has: "Prefabs/Salon/ItemCell" and "Prefabs/Salon/WornCell".
class BeautySalonItemCellView : public CellView {
public:
    /// Shows the item, unselected.
    void Bind(ItemPtr itemData);
    void RefreshCellView() override { Bind(data); }
    void NewSignSetActive(bool show);
    void SignSetActive(bool show);

    void Select();
    void DeSelect();
    void Toggle() { Selected ? DeSelect() : Select(); }
    /// With the whole border for the active choice, and half of it for an item that is merely worn.
    void SelectThumb(bool isActive);
    void PlayForwardBorderEffect(float toAlpha = 1) { itemThumbView->PlayForwardBorderEffect(toAlpha, 0); }
    void Delete() { node->DestroyNow(); }

    /// Where it is set, a tap toggles the cell and then tells whether it is selected.
    Callback<Ref<BeautySalonItemCellView>, bool> OnItemClickEvent;
    Callback<Ref<BeautySalonItemCellView>> OnRemoveClickEvent;

    ItemPtr data;
    bool Selected = false;
    /// The z of the item's first layer.
    int ZIndex = 0;

    PIECE(ItemThumbView, itemThumbView);
    /// Marks an item that has to be unlocked; it is for the list to show it.
    OPTIONAL_PIECE(Node, lockedItem);

private:
    void OnCreate() override;
    void OnItemClick();
    void OnThumbLoaded();
    void ShowPrice();

    PIECE(Button, button);
    OPTIONAL_PIECE(PriceView, containerCurrency);
    OPTIONAL_PIECE(Node, lockedSign);
    OPTIONAL_PIECE(Label, levelLabel);
    OPTIONAL_PIECE(Button, deleteSign);
    OPTIONAL_PIECE(Node, isNewSign);
    /// The delete button shows only while the cell is selected.
    PROPERTY(bool, DeleteOnSelect, false);
};

} // namespace velmora
