/*
 * Keeps a planning store's goods as one list that grows by pages, with one of them selected.
 * Removing, returning and sorting change that list in place and then reload the cells.
 */
#include "party/stores/PartyItemsScroller.h"

#include <algorithm>

#include "shops/shelf/SortMallItems.h"
#include "shops/shelf/StoreItems.h"
#include "shops/shelf/StoresRecycledList.h"

namespace velmora {

ListPage<ItemPtr> PartyItemsScroller::ParsePage(const Json& page, StoreType store, int pageNumber, int itemsPerPage) {
    ListPage<ItemPtr> result;
    for (const Json& record : page["items"].Items()) result.records.push_back(ParseStoreItem(record, store));
    const int count = page.TryGetInt("count");
    const int pagesCount = itemsPerPage > 0 ? (count + itemsPerPage - 1) / itemsPerPage : 0;
    // Pages are rounded up: a count of 31 at 15 a page makes 3, so page 3 has no more after it.
    result.hasMore = pageNumber < pagesCount;
    return result;
}

void PartyItemsScroller::Initiate(ListView* list) {
    RecycledListController::Initiate<MallStoresItemCellView>(list);
}

void PartyItemsScroller::Select(const ItemPtr& item) {
    StoresRecycledList::Select(*scroller, selectedItem, item);
}

// Matches by id rather than by pointer, so a cloned record, such as a cart entry, still finds the
// list's own one.
ItemPtr PartyItemsScroller::Find(const std::string& id) const {
    const auto found = std::ranges::find(data, id, [](const ItemPtr& item) { return item->id; });
    return found == data.end() ? nullptr : *found;
}

void PartyItemsScroller::Remove(const ItemPtr& item) {
    // The selection is dropped while the record is still in the list.
    if (item == selectedItem) Select(nullptr);
    std::erase(data, item);
    ReloadData();
}

void PartyItemsScroller::Return(const ItemPtr& item) {
    if (Find(item->id)) return;
    data.insert(data.begin(), item);
    ReloadData();
}

void PartyItemsScroller::SortItems() {
    // Flipped before sorting, so the first call sorts with ReverseCompare. The stable sort keeps
    // records that compare equal in their present order.
    sortedAscending = !sortedAscending;
    // The first sort is the reverse one: dearest first.
    std::ranges::stable_sort(data, [this](const ItemPtr& a, const ItemPtr& b) {
        return (sortedAscending ? SortMallItems::ReverseCompare(*a, *b) : SortMallItems::Compare(*a, *b)) < 0;
    });
    ReloadData();
}

} // namespace velmora
