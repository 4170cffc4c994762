#pragma once

#include "avatar/browsing/BrowsingShelf.h"
#include "core/net/PostFields.h"
#include "shops/shelf/MallPage.h"
#include "shops/shelf/StoresRecycledList.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// Loads a page of the store and shows it twice: as the strip at the foot of the scene, and as the sliding panel's
/// grid.
class MallShelf : public Component {
public:
    struct PageRequest {
        std::string route;
        PostFields fields;
        MallPage::Source source;
        std::string emptyMessageTag = "mall_items_list_empty";
    };

    /// Takes the place of the page that is shown or on its way.
    void Load(const PageRequest& request);

    /// Drops any answer under way, as she goes back to the categories.
    void Close();

    void Select(const ItemPtr& item);
    const ItemPtr& Selected() const { return clothesScroller.selectedItem; }

    // See `MallPage`.
    ItemPtr Find(const ItemBase& entry) const { return page.Find(entry); }
    void Take(const ItemPtr& entry, bool hasColorsLeft);
    void PutBack(const ItemPtr& entry);
    void RestoreOrder();
    bool IsEmpty() const { return page.items.empty(); }

    Signal<> onPageShown;
    Signal<ItemPtr> onItemClick;

private:
    enum class Order { Server, Ascending, Descending };

    void OnCreate() override;

    void OnItemsRequestDone(const Json& answer, const PageRequest& request);
    void SortItems();
    void SetOrder(Order value);
    void ShowFromStart();
    void Refresh();
    void ScrollToSelection();

    PIECE(BrowsingShelf, browsingShelf);
    PIECE(Button, btnSortItems);
    PIECE(Graphic, imgSortItemsUp);
    PIECE(Graphic, imgSortItemsDown);
    PROPERTY(float, idleArrowAlpha, 0.4f);

    MallPage page;
    Order order = Order::Server;
    StoresRecycledList clothesScroller;
    StoresRecycledList mallGridScroller;
    Lifetime pageRequest;
};

} // namespace velmora
