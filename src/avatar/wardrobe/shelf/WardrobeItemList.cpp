/*
 * Fetches a list of garments page by page and shows the same records in two scrollers. `Load`
 * empties both and asks for the first page, `RequestPage` sends the query, and `OnPage` appends
 * the answer to `itemsScroller`, which alone keeps count of the pages. `ShowRecords` then copies
 * its data to the grid. Requests are tied to `requests`, which `Clear` renews, so a late answer to
 * an earlier query does not land in the new list.
 */
#include "avatar/wardrobe/shelf/WardrobeItemList.h"

#include <algorithm>

#include "avatar/browsing/WardrobeRowData.h"
#include "avatar/wardrobe/WardrobeAnswers.h"
#include "core/net/Answers.h"
#include "core/state/StaticData.h"

namespace velmora {

REGISTER_COMPONENT(WardrobeItemList);

void WardrobeItemList::OnCreate() {
    const auto fill = [this](WardrobeItemCellView& cell, const WearPtr& item) { Fill(cell, item); };
    itemsScroller.Initiate<WardrobeItemCellView>(browsingShelf->itemsList, fill);
    wardrobeGridScroller.Initiate<WardrobeItemCellView>(browsingShelf->gridList, fill);
    itemsScroller.onClick.Connect(this, [this](const WearPtr& item) { onClick(item); });
    wardrobeGridScroller.onClick.Connect(this, [this](const WearPtr& item) { onClick(item); });
    wardrobeGridScroller.onRecordShown.Connect(this, [this](int index) {
        // The grid has no pages of its own, so nearing its end makes the row's list fetch more.
        // With a buffer of 2, rows of 3 and 30 records, that starts at index 24.
        if (index + itemsScroller.BufferSize * WardrobeRowData::kItemsPerRow >= std::ssize(itemsScroller.data))
            itemsScroller.NextPage();
    });
}

void WardrobeItemList::Load(Query newQuery) {
    Clear();
    query = std::move(newQuery);
    for (Label* label : txtNoItems) label->SetTextTag(query.emptyTag);
    itemsScroller.Load({this, &WardrobeItemList::RequestPage});
}

void WardrobeItemList::Clear() {
    requests.Renew();
    itemsScroller.hasMore = false;
    itemsScroller.ClearAndReloadData();
    wardrobeGridScroller.ClearAndReloadData();
}

void WardrobeItemList::RequestPage(int page) {
    wardrobeGridScroller.SetLoading(true);
    // The page number goes into a copy of the fields, so the stored query can serve the next page
    // too.
    WebCom::instance->Request(requests, query.route, PostFields(query.fields).Add("page", page),
                              [this](const Json& answer) { OnPage(answer); },
                              {.onEnd = {requests, [this] { OnRequestEnd(); }}});
}

void WardrobeItemList::OnRequestEnd() {
    itemsScroller.SetLoading(false);
    wardrobeGridScroller.SetLoading(false);
    onRequestEnd();
}

void WardrobeItemList::OnPage(const Json& answer) {
    // A refused page tells her the server's reason, where an empty page alone would say that the category is empty.
    if (ShowFailure(answer)) return;
    // An unpaged query ends after one page, whatever `hasMore` says.
    itemsScroller.AddPage(
        {ParseWardrobeItems(answer["items"], StaticData.storeType), query.isPaged && answer.TryGetBool("hasMore")});
    ShowRecords();
    if (itemsScroller.currentPage == 1) browsingShelf->ShowItemsScrollNotificationArrow();
    // Tests the whole list, so an empty later page still raises the signal, but an empty list does
    // not.
    if (!itemsScroller.data.empty()) onPageShown();
}

void WardrobeItemList::Remove(const WearPtr& item) {
    std::erase_if(itemsScroller.data, [&](const WearPtr& each) { return each->id == item->id; });
    ShowRecords();
}

void WardrobeItemList::ShowRecords() {
    wardrobeGridScroller.data = itemsScroller.data;
    wardrobeGridScroller.ReloadData();
    itemsScroller.ReloadData();
}

void WardrobeItemList::Fill(WardrobeItemCellView& cell, const WearPtr& item) const {
    cell.Populate(item);
    cell.Refresh(IsSelected(item));
}

void WardrobeItemList::Select(const WearPtr& item) {
    selectedItem = item;
    // Marked before the refresh, so that the cells are redrawn from the changed record.
    if (item) item->isSeen = true;
    RefreshCells();
}

void WardrobeItemList::RefreshCells() {
    for (WardrobeItemCellView* cell : browsingShelf->node->GetAllInChildren<WardrobeItemCellView>(Search::All))
        cell->Refresh(cell->data && IsSelected(cell->data));
}

void WardrobeItemList::ScrollToSelected() {
    const std::vector<WearPtr>& items = itemsScroller.data;
    const auto found = std::ranges::find_if(items, [this](const WearPtr& item) { return IsSelected(item); });
    if (found != items.end())
        browsingShelf->ScrollToItem(static_cast<int>(found - items.begin()), static_cast<int>(items.size()));
}

WardrobeItemCellView* WardrobeItemList::CellOf(const WearPtr& item) const {
    for (WardrobeItemCellView* cell : itemsScroller.scroller->node->GetAllInChildren<WardrobeItemCellView>()) {
        // Compares the pointers, where `IsSelected` compares ids.
        if (cell->data == item) return cell;
    }
    return nullptr;
}

} // namespace velmora
