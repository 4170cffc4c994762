/*
 * Requests a page of goods, holds it as a `MallPage`, and feeds the same items to two lists, the
 * strip and the grid. `Load` empties the page and shows both as loading; the answer then fills the
 * page and announces it through `onPageShown`. Later changes by the cart or by sorting go to the
 * page first and reach the lists only through `Refresh`. The arrows show the order that the page
 * is in, so whatever reorders it must also call `SetOrder`.
 */
#include "shops/shelf/MallShelf.h"

#include <algorithm>

#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shops/shelf/SortMallItems.h"

namespace velmora {

REGISTER_COMPONENT(MallShelf);

void MallShelf::OnCreate() {
    clothesScroller.Initiate(browsingShelf->itemsList);
    mallGridScroller.Initiate(browsingShelf->gridList);
    for (StoresRecycledList* list : {&clothesScroller, &mallGridScroller})
        list->onClick.Connect(this, [this](const ItemPtr& item) { onItemClick(item); });
    btnSortItems->onClick.Connect(this, &MallShelf::SortItems);
    browsingShelf->draggablePanel->OnClickClosePanel = {this, &MallShelf::ScrollToSelection};
}

void MallShelf::Load(const PageRequest& request) {
    // Comes first, so that a late answer to an earlier request cannot fill the page that is now
    // wanted.
    pageRequest.Renew();
    btnSortItems->SetActive(true);
    // Until the answer comes the page is empty, so `SortItems` does nothing meanwhile.
    page = {};
    SetOrder(Order::Server);
    clothesScroller.ShowLoading();
    mallGridScroller.ShowLoading();
    // The request is captured by value, as the answer is handled after `Load` has returned.
    // `onEnd` shows whatever the page holds, so the lists need not stay in their loading state
    // when no page was made.
    WebCom::instance->Request(pageRequest, request.route, request.fields,
                              [this, request](const Json& answer) { OnItemsRequestDone(answer, request); },
                              {.onEnd = {pageRequest, [this] { ShowFromStart(); }}});
}

void MallShelf::Close() {
    pageRequest.Renew();
    btnSortItems->SetActive(false);
}

void MallShelf::OnItemsRequestDone(const Json& answer, const PageRequest& request) {
    // The page stays empty, as `Load` left it, with neither popup nor `onPageShown`.
    if (!answer.IsObject()) return;
    // An answer without items empties the page too: keeping the list would show the last category's items under
    // this one's title.
    page = MallPage(request.source, answer["items"]);
    ShowFromStart();
    browsingShelf->ShowItemsScrollNotificationArrow();
    if (IsEmpty()) GUIManager::instance->ShowErrorPopup(Translate(request.emptyMessageTag));
    onPageShown();
}

void MallShelf::Select(const ItemPtr& item) {
    // `Selected` reads the strip alone, so the two lists must be given every selection together.
    clothesScroller.Select(item);
    mallGridScroller.Select(item);
}

void MallShelf::ScrollToSelection() {
    // With nothing selected, or an item that has left the page, the search fails and the panel
    // does not scroll.
    const auto found = std::ranges::find(page.items, Selected());
    if (found != page.items.end())
        browsingShelf->ScrollToItem(static_cast<int>(found - page.items.begin()), static_cast<int>(page.items.size()));
}

// Following the cart

void MallShelf::Take(const ItemPtr& entry, bool hasColorsLeft) {
    page.Take(entry, hasColorsLeft);
    Refresh();
}

void MallShelf::PutBack(const ItemPtr& entry) {
    // True means that the page was put back into the server's order, so a sorting arrow would now
    // be wrong.
    if (page.PutBack(entry)) SetOrder(Order::Server);
    Refresh();
}

// Order

void MallShelf::RestoreOrder() {
    page.RestoreOrder();
    SetOrder(Order::Server);
    Refresh();
}

void MallShelf::SortItems() {
    if (IsEmpty()) return;
    // Taps go ascending, descending, ascending and so on. They never lead back to the server's
    // order; `RestoreOrder` does.
    SetOrder(order == Order::Ascending ? Order::Descending : Order::Ascending);
    SortMallItems::Sort(page.items, order == Order::Ascending);
    Refresh();
}

void MallShelf::SetOrder(Order value) {
    order = value;
    imgSortItemsUp->SetAlpha(order == Order::Ascending ? 1 : idleArrowAlpha);
    imgSortItemsDown->SetAlpha(order == Order::Descending ? 1 : idleArrowAlpha);
}

void MallShelf::ShowFromStart() {
    clothesScroller.Show(page.items);
    mallGridScroller.Show(page.items);
}

void MallShelf::Refresh() {
    for (StoresRecycledList* list : {&clothesScroller, &mallGridScroller}) {
        // Both lists take the items anew, since goods may have come, gone or moved.
        // `ShowFromStart` is for a new page instead.
        list->data = page.items;
        list->ReloadData();
    }
}

} // namespace velmora
