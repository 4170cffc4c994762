#pragma once

#include "core/state/records/Places.h"
#include "shops/shelf/MallStoresItemCellView.h"
#include "ui_kit/lists/PagedList.h"

namespace velmora {

/// The goods of a planning store, a page at a time, in the mall's cells.
class PartyItemsScroller : public PagedList<ItemPtr> {
public:
    /// A page of the answer: {"count", "items"}, and more pages while this one is below the last.
    static ListPage<ItemPtr> ParsePage(const Json& page, StoreType store, int pageNumber, int itemsPerPage);

    void Initiate(ListView* list);

    void Select(const ItemPtr& item);
    /// The list's own record of an item, or null.
    ItemPtr Find(const std::string& id) const;
    void Remove(const ItemPtr& item);
    /// Back at the front, unless the list has it still.
    void Return(const ItemPtr& item);

    /// By price: the first time dearest first, then cheapest first, and so on.
    void SortItems();

    ItemPtr selectedItem;
    bool sortedAscending = false;
};

} // namespace velmora
