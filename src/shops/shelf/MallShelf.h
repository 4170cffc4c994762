#pragma once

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

    /// Slides the strip in, or takes it away together with any answer under way.
    void SetShown(bool isShown);

    void Select(const ItemPtr& item);
    const ItemPtr& Selected() const { return clothesScroller.selectedItem; }

    // See `MallPage`.
    ItemPtr Find(const ItemBase& entry) const { return page.Find(entry); }
    void Take(const ItemPtr& entry, bool hasColorsLeft);
    void PutBack(const ItemPtr& entry);
    void RestoreOrder();
    bool IsEmpty() const { return page.items.empty(); }

    /// Brings what was picked in the grid into view on the strip.
    void ScrollToSelection();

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
    void ShowItemsScrollNotificationArrow();

    PIECE(Node, goItemsStrip);
    PIECE(BetweenBase, clothesScrollerTween);
    PIECE(ListView, itemsList);
    PIECE(ListView, itemsGrid);
    PIECE(Node, goItemsScrollNotificationArrow);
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
