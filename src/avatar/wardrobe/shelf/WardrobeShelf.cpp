/*
 * Switches the foot of the wardrobe between the categories, one category's items and the
 * favourites. The mode lies in `selectedCategoryId` and `areFavourites`, which a click sets before
 * `CurrentItemsRequest` turns them and the colour filter into a query. The item list reports back
 * through `OnRequestEnd`, which brings the items up and lets categories be clicked again.
 * `RefreshButtons` derives the buttons from the same state, so it has to run after a change of
 * mode, filter or favourite count.
 */
#include "avatar/wardrobe/shelf/WardrobeShelf.h"

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/WardrobeRoutes.h"
#include "core/ports/TutorialPort.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"
#include "shell/panels/Prompts.h"

namespace velmora {
namespace {

constexpr char kReturnToWardrobe[] = "wardrobe_archive_return_to wardrobe_btn";

// Both conditions count: `RefreshButtons` greys the filter button without them, and
// `OnClickFilterButton` answers with a notification instead.
bool CanFilter() {
    return TutorialData.IsUnlocked("ArchiveAndFavorites") && TutorialData.isWardrobeFavoritesArchiveIntroCompleted;
}

} // namespace

REGISTER_COMPONENT(WardrobeShelf);

void WardrobeShelf::OnCreate() {
    browsingShelf->onCategoryClick.Connect(
        this, [this](const Ref<CategoryItemView>& view) { OnCategoryClicked(std::string(view->id)); });
    browsingShelf->onBackClick.Connect(this, &WardrobeShelf::OnBackToCategoryClicked);
    btnCategories->onClick.Connect(this, &WardrobeShelf::OnClickCategoryButton);
    filterButton->onClick.Connect(this, &WardrobeShelf::OnClickFilterButton);
    // A changed filter starts the current list over, as its colours are part of the query.
    wardrobeColorFilter->onChanged.Connect(this, &WardrobeShelf::CurrentItemsRequest);
    itemList->onRequestEnd.Connect(this, &WardrobeShelf::OnRequestEnd);
    itemList->onPageShown.Connect(this, &WardrobeShelf::OnPageShown);
    favourites->onCountChanged.Connect(this, &WardrobeShelf::RefreshButtons);
    WireDraggablePanel();
}

void WardrobeShelf::WireDraggablePanel() {
    draggablePanel->OnHandleClick = {this, &WardrobeShelf::ToggleGridPanel};
    draggablePanel->OnClickClosePanel = {itemList, &WardrobeItemList::ScrollToSelected};
}

void WardrobeShelf::ToggleGridPanel() {
    wardrobeColorFilter->CloseColorFilter();
    // The panel stays put while a category's first page is awaited, though the filter card closes
    // either way.
    if (!isCategorySelected) draggablePanel->SwitchPanel();
}

// Categories

void WardrobeShelf::ShowCategories(const Json& categoriesData) {
    if (!categoriesData.IsObject()) return;
    categories->Show(ParseWardrobeCategories(categoriesData, StaticData.storeType));
    browsingShelf->ShowCategories();
    RefreshButtons();
    browsingShelf->SetHandleShown(true);
    if (isArchive && categories->ItemCount() < 1)
        OfferAction(Translate("wardrobe_archive_no_items"), kReturnToWardrobe, returnToWardrobe);
}

void WardrobeShelf::OnCategoryClicked(const std::string& id) {
    const CategoryItemData* category = categories->Find(id);
    // Ignores an unknown id, a second click while a page is awaited, and the category already
    // open.
    if (!category || isCategorySelected || id == selectedCategoryId) return;
    // Leaves before the state changes, so an empty category is never selected and the current list
    // stays.
    if (category->itemCount < 1) return ShowConfirmationPopup(*category);

    isCategorySelected = true;
    // Has to be set before the request, which reads it to choose the route and the fields.
    selectedCategoryId = id;
    areFavourites = false;
    categories->MarkSeen(id);
    browsingShelf->SetCategoryLoading(id);
    CurrentItemsRequest();
    Ports::tutorialHooks.onWardrobeErrorAddedToArchive();
}

void WardrobeShelf::ShowConfirmationPopup(const CategoryItemData& category) const {
    if (Ports::tutorial->Exists()) return;
    // The name is escaped before the tags go round it, so that markup characters in a translation
    // show as text.
    const std::string name = "<b>" + EscapeMarkup(category.translatedName) + "</b>";
    if (isArchive) {
        OfferAction(Translate("wardrobe_archive_empty_category_info", " " + name), kReturnToWardrobe, returnToWardrobe);
    } else {
        OfferAction(Translate("wardrobe_empty_category_info", name), "wardrobe_go_to_mall_button", goToMall);
    }
}

void WardrobeShelf::OnBackToCategoryClicked() {
    selectedCategoryId.clear();
    areFavourites = false;
    // Reset here because the request dropped by `Clear` below no longer reports its end.
    isCategorySelected = false;
    browsingShelf->SetCategoryLoading("");
    itemList->Clear();
    wardrobeColorFilter->CloseColorFilter();
    // Has to stay silent: with the category id already empty, `onChanged` would request the list
    // of favourites.
    wardrobeColorFilter->ClearFilter();
    browsingShelf->ShowCategories();
    RefreshButtons();
    onListChanged();
    Ports::tutorialHooks.onWardrobeErrorAddedToArchive();
}

void WardrobeShelf::OnClickCategoryButton() {
    draggablePanel->goDraggablePanel->SetActive(true);
    draggablePanel->SwitchPanel();
}

// Filters and favourites

void WardrobeShelf::OnClickFilterButton() {
    if (!CanFilter()) return GUIManager::instance->ShowNotification(Translate("tutorial_wardrobe_filter_unlock_level"));
    // A second click on the button closes the card.
    if (wardrobeColorFilter->isColorFilterActive) return wardrobeColorFilter->CloseColorFilter();
    if (!InCategory() && favourites->Count() == 0)
        return GUIManager::instance->ShowNotification(Translate("wardrobe_no_filtered_items"));
    // Outside a category the first click opens the favourites, and only the next one, with
    // `areFavourites` set, opens the card of colours.
    if (!InCategory() && !areFavourites) return OpenFavourites();

    wardrobeColorFilter->OpenColorFilter(InCategory());
    onFilterOpened();
}

void WardrobeShelf::OpenFavourites() {
    areFavourites = true;
    CurrentItemsRequest();
}

// Pages

void WardrobeShelf::CurrentItemsRequest() {
    PostFields fields = WardrobeFields({{"isArchive", isArchive}});
    fields.AddList("colors[{0}]", wardrobeColorFilter->filterColorsIds);
    // The favourites route gets the colours alone, since its items are favourites already.
    if (InCategory())
        fields.Add("categoryId", selectedCategoryId).Add("getFavourites", wardrobeColorFilter->getFavourites);

    // Chooses the text of an empty list. The favourites count as filtered even with no colour
    // ticked; a category does only once something is ticked.
    const bool isFiltered = areFavourites || wardrobeColorFilter->FiltersCount() > 0;
    itemList->Load({.route = WardrobeRoute(InCategory() ? "category/clothes" : "favourites/clothes"),
                    .fields = std::move(fields),
                    .isPaged = InCategory(),
                    .emptyTag = isFiltered ? "wardrobe_no_filtered_items" : "global_nothing_here"});
    RefreshButtons();
    onListChanged();
}

// Even a list without items comes up, since it holds the way back.
void WardrobeShelf::OnRequestEnd() {
    isCategorySelected = false;
    browsingShelf->SetCategoryLoading("");
    // When no category is found, the list takes the title of the favourites.
    const CategoryItemData* category = categories->Find(selectedCategoryId);
    browsingShelf->ShowItems(category ? category->translatedName : Translate("wardrobe_favorites"));
}

void WardrobeShelf::OnPageShown() {
    if (InCategory()) Ports::tutorialHooks.onWardrobeCategorySelected();
}

void WardrobeShelf::RefreshButtons() {
    const bool isInList = InCategory() || areFavourites;
    // Concerns the look only. With no favourites and no category open the button is grey, yet a
    // click still explains why.
    const bool isUsable = CanFilter() && (InCategory() || favourites->Count() > 0);
    // An archive shows the filter button only inside a category, so its favourites cannot be
    // opened from the categories.
    filterButton->SetActive(!isArchive || InCategory());
    imgFilterButtonIcon->SetSprite(isInList ? spriteFilterButtonIcon : spriteFavouritesFilterButtonIcon);
    Utilities::ChangeMaterialTo(filterButton->node, isUsable ? nullptr : Utilities::GrayScaleMaterial());
    goFiltered->SetActive(wardrobeColorFilter->FiltersCount() > 0);
    btnCategories->SetActive(IsPetWardrobe() && !isInList);
}

} // namespace velmora
