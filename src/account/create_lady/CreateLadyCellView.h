#pragma once

#include "avatar/items/ItemBase.h"
#include "engine/ui/scroll/CellView.h"

namespace velmora {

class ItemThumbView;

/// One feature in the list of a category.
class CreateLadyCellView : public CellView {
public:
    void Bind(const ItemPtr& itemData, bool isSelected);

private:
    PIECE(ItemThumbView, itemThumbView);
    ItemPtr data;
};

} // namespace velmora
