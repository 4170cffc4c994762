#pragma once

#include <array>

#include "avatar/browsing/CategoryList.h"
#include "avatar/browsing/DraggablePanel.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/indicators/ScrollContentNotification.h"
#include "ui_kit/lists/ListView.h"

namespace velmora {

/// The foot of the wardrobe, the mall and the salon, and its sliding panel: "Prefabs/Browsing/Shelf". It keeps the two
/// on the same page, of categories or of items; the screen fills their lists.
class BrowsingShelf : public Component {
public:
    void ShowCategories();
    /// A page that no category leads to, such as a collection, has no way back to them.
    void ShowItems(const std::string& title, bool leadsBack = true);

    /// The strip's and the panel's.
    std::array<CategoryList*, 2> CategoryLists() const { return {goCategoriesBottomPanel, categoriesPanel}; }
    /// Sweeps a ring about that category; an empty id ends it.
    void SetCategoryLoading(std::string_view id);

    /// Hints at more items, if the strip now has more than fit.
    void ShowItemsScrollNotificationArrow();
    /// Brings an item that was picked in the panel into view on the strip.
    void ScrollToItem(int index, int count);
    /// The panel closes, and its handle goes, while an item's options need the room.
    void SetHandleShown(bool isShown);

    Signal<Ref<CategoryItemView>> onCategoryClick;
    Signal<> onBackClick;

    PIECE(DraggablePanel, draggablePanel);
    PIECE(CategoryList, goCategoriesBottomPanel);
    PIECE(ListView, itemsList);
    PIECE(ListView, gridList);

private:
    void OnCreate() override;
    void TurnTo(bool showItems, const std::string& title, bool leadsBack);

    PIECE(CategoryList, categoriesPanel);
    PIECE(Label, txtPageTitle);
    PIECE(Label, txtPanelTitle);
    PIECES(Button, btnBack);
    PIECE(BetweenPosition, categoriesTweenPosition);
    PIECE(BetweenPosition, articlesTweenPosition);
    PIECE(ScrollContentNotification, goItemsScrollNotificationArrow);
};

} // namespace velmora
