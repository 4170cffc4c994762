#pragma once

#include "shops/shelf/MallStoresItemCellView.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// A list of things for sale, of which one may be selected. A cell with several item cells makes it a grid.
class StoresRecycledList : public RecycledListController<ItemPtr> {
public:
    void Initiate(ListView* list);

    /// Moves the selection border to that record; null takes it away.
    void Select(const ItemPtr& item);
    /// The same for any list of these cells: `selected` follows `item`.
    static void Select(RecyclingScroller& scroller, ItemPtr& selected, const ItemPtr& item);

    /// The remove button of a record's cell was tapped.
    Signal<ItemPtr> onRemoveClick;

    ItemPtr selectedItem;
};

} // namespace velmora
