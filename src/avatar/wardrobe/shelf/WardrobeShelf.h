#pragma once

#include "avatar/browsing/DraggablePanel.h"
#include "avatar/wardrobe/shelf/WardrobeCategories.h"
#include "avatar/wardrobe/shelf/WardrobeColorFilter.h"
#include "avatar/wardrobe/shelf/WardrobeFavourites.h"
#include "avatar/wardrobe/shelf/WardrobeItemList.h"

namespace velmora {

/// What the foot of the wardrobe and its sliding panel show: the categories, one category's items, or the favourites.
class WardrobeShelf : public Component {
public:
    /// Starts on these categories; an empty archive offers the way back.
    void ShowCategories(const Json& categoriesData);
    void OnCategoryClicked(const std::string& id);
    void OnBackToCategoryClicked();
    bool InCategory() const { return !selectedCategoryId.empty(); }

    /// Another list, or none, has been asked for.
    Signal<> onListChanged;
    Signal<> onFilterOpened;
    /// What the prompts about an empty category and an empty archive offer.
    Action goToMall;
    Action returnToWardrobe;

    bool isArchive = false;
    /// Empty outside a category.
    std::string selectedCategoryId;
    bool areFavourites = false;

private:
    void OnCreate() override;
    void WireDraggablePanel();
    void ToggleGridPanel();

    void ShowConfirmationPopup(const CategoryItemData& category) const;
    void OnClickFilterButton();
    void OpenFavourites();
    void CurrentItemsRequest();
    void OnRequestEnd();
    void OnPageShown();
    void OnClickCategoryButton();
    void RefreshButtons();

    PIECE(WardrobeCategories, categories);
    PIECE(WardrobeItemList, itemList);
    PIECE(WardrobeColorFilter, wardrobeColorFilter);
    PIECE(WardrobeFavourites, favourites);
    PIECE(BrowsingShelf, browsingShelf);
    PIECE(DraggablePanel, draggablePanel);
    PIECE(Button, btnCategories);
    PIECE(Button, filterButton);
    PIECE(Image, imgFilterButtonIcon);
    PIECE(Node, goFiltered);
    PROPERTY(SpritePtr, spriteFilterButtonIcon, {});
    PROPERTY(SpritePtr, spriteFavouritesFilterButtonIcon, {});
    /// The first page of a category is awaited.
    bool isCategorySelected = false;
};

} // namespace velmora
