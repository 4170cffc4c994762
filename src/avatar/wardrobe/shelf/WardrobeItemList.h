#pragma once

#include "avatar/browsing/BrowsingShelf.h"
#include "avatar/wardrobe/WardrobeItemCellView.h"
#include "ui_kit/lists/PagedList.h"

namespace velmora {

/// The pages of one list of garments, shown as a row on the shelf and as a grid in the sliding panel.
class WardrobeItemList : public Component {
public:
    struct Query {
        std::string route;
        PostFields fields;
        bool isPaged = true;
        /// What an empty list says.
        std::string emptyTag;
    };

    /// Starts over at the first page, and drops the answers under way.
    void Load(Query newQuery);
    void Clear();
    void Remove(const WearPtr& item);

    /// Null selects none.
    void Select(const WearPtr& item);
    bool IsSelected(const WearPtr& item) const { return selectedItem && selectedItem->id == item->id; }
    /// Shows the signs of the records as they are now.
    void RefreshCells();
    void ScrollToSelected();
    /// The row's cell of that item, or null when it is out of view.
    WardrobeItemCellView* CellOf(const WearPtr& item) const;

    Signal<WearPtr> onClick;
    /// The request for a page has ended, however it did; then, a page has been added.
    Signal<> onRequestEnd;
    Signal<> onPageShown;

    WearPtr selectedItem;

private:
    void OnCreate() override;
    void RequestPage(int page);
    void OnRequestEnd();
    void OnPage(const Json& answer);
    void ShowRecords();
    void Fill(WardrobeItemCellView& cell, const WearPtr& item) const;

    PIECE(BrowsingShelf, browsingShelf);
    PIECES(Label, txtNoItems);
    PagedList<WearPtr> itemsScroller;
    RecycledListController<WearPtr> wardrobeGridScroller;
    Query query;
    Lifetime requests;
};

} // namespace velmora
