#pragma once

#include <map>

#include "avatar/browsing/BrowsingShelf.h"
#include "core/net/TapGuard.h"
#include "shops/salon/SalonStage.h"
#include "shops/salon/rules/SalonCategories.h"
#include "shops/salon/views/BeautySalonItemCellView.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// What the salon offers: its categories or the items of one, in a strip and on the sliding panel.
/// It is "Prefabs/Salon/Shelf".
class SalonShelf : public Component {
public:
    /// `route` is the one that lists the items of a category.
    void SetCategories(SalonCategories value, std::string route);
    AppearanceType MainTypeOf(AppearanceType type) const { return categories.MainTypeOf(type); }

    void ShowCategories();
    /// Shows a category's items, which are asked for the first time, and again for a `refresh`.
    void CurrentItemsByCategoryRequest(AppearanceType mainType, bool refresh);
    bool IsLoading() const { return static_cast<bool>(isButtonClicked); }

    /// Marks an item, or none, as the selection, and the worn ones as such. Only the active one has the whole border.
    void SetSelection(AppearancePtr item, bool isActive);
    /// A saved look has paid for what she wears: those styles show no price any more.
    void MarkWornAsOwned();

    Signal<AppearanceType> onCategoryClick;
    Signal<AppearanceType> onCategoryLoaded;
    Signal<AppearancePtr> onItemClick;

    /// Tells which items are worn.
    Ref<SalonStage> stage;
    /// The main type of the open category, or `None`.
    AppearanceType selectedAppearanceType = AppearanceType::None;
    AppearancePtr selectedItem;
    bool isSelectionActive = false;

private:
    void OnCreate() override;
    void PopulateCategories();
    void CurrentItemsByCategoryRequestDone(const Json& answer, AppearanceType mainType);
    void UpdateAndShowScroller(AppearanceType mainType);
    void FillCell(BeautySalonItemCellView& cell, const AppearancePtr& item) const;
    void OnClosePanel();

    PIECE(BrowsingShelf, browsingShelf);

    SalonCategories categories;
    std::string itemsRoute;
    std::map<AppearanceType, std::vector<AppearancePtr>> appearanceByCategory;
    RecycledListController<AppearancePtr> itemsScroller;
    RecycledListController<AppearancePtr> beautySalonGridScroller;
    TapGuard isButtonClicked;
};

} // namespace velmora
