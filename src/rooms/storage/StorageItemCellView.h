#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/CellView.h"
#include "rooms/storage/StorageItemData.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// A stored item or a placed object in the storage's lists.
class StorageItemCellView : public CellView {
public:
    void Populate(const StorageItemPtr& record, bool isSelected);

    PIECE(Button, deleteSign);

private:
    PIECE(ItemThumbView, itemThumbView);
    PIECE(Node, newLabel);
};

} // namespace velmora
