/*
 * Fetches the items of a category once, keeps them by main type and shows them in a strip and a
 * grid. SetCategories has to come first, since it supplies the route for the requests; a tap on a
 * category only raises a signal, and the owner answers it by calling
 * CurrentItemsByCategoryRequest. Cells read the selection held here and the worn items from the
 * stage, so a change to either shows once the strip is reloaded.
 */
#include "shops/salon/SalonShelf.h"

#include <algorithm>

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "shops/salon/rules/SalonRules.h"
#include "ui_kit/pickers/CategoryItemView.h"

namespace velmora {

REGISTER_COMPONENT(SalonShelf);

void SalonShelf::OnCreate() {
    using Cell = BeautySalonItemCellView;
    // Only the strip goes through FillCell, with its lock and selection marks; the grid's cells
    // are just bound.
    itemsScroller.Initiate<Cell>(browsingShelf->itemsList,
                                 [this](Cell& cell, AppearancePtr& item) { FillCell(cell, item); });
    beautySalonGridScroller.Initiate<Cell>(browsingShelf->gridList,
                                           [](Cell& cell, AppearancePtr& item) { cell.Bind(item); });
    for (auto* list : {&itemsScroller, &beautySalonGridScroller})
        list->onClick.Connect(this, [this](const AppearancePtr& item) { onItemClick(item); });

    browsingShelf->onCategoryClick.Connect(this, [this](const auto& view) { onCategoryClick(TypeOfKey(view->id)); });
    browsingShelf->draggablePanel->OnClickClosePanel = {this, &SalonShelf::OnClosePanel};
}

// Categories

void SalonShelf::SetCategories(SalonCategories value, std::string route) {
    categories = std::move(value);
    itemsRoute = std::move(route);
    PopulateCategories();
}

void SalonShelf::PopulateCategories() {
    for (CategoryList* list : browsingShelf->CategoryLists()) list->ShowFeatures(categories.categoriesData);
}

void SalonShelf::ShowCategories() {
    // The open category is cleared in the same step that reads it. Its items stop being new on
    // leaving it, not on opening it, so the marks last while the player browses.
    const AppearanceType left = std::exchange(selectedAppearanceType, AppearanceType::None);
    if (const auto seen = appearanceByCategory.find(left); seen != appearanceByCategory.end()) {
        for (const AppearancePtr& item : seen->second) item->isNew = false;
    }
    browsingShelf->ShowCategories();
    browsingShelf->SetHandleShown(true);
}

// Items

void SalonShelf::CurrentItemsByCategoryRequest(AppearanceType mainType, bool refresh) {
    if (Ports::tutorial->IsScripted()) TutorialData.isBeautySalonCategorySelected = true;
    // A category already fetched is shown at once and does not raise onCategoryLoaded; that signal
    // follows an answer from the server.
    if (!refresh && appearanceByCategory.contains(mainType)) return UpdateAndShowScroller(mainType);

    browsingShelf->SetCategoryLoading(CategoryKey(mainType));
    WebCom::instance->Request(
        this, itemsRoute, {{"type", mainType}},
        [this, mainType](const Json& answer) { CurrentItemsByCategoryRequestDone(answer, mainType); },
        {.holding = isButtonClicked, .onEnd = {this, [this] { browsingShelf->SetCategoryLoading(""); }}});
}

void SalonShelf::CurrentItemsByCategoryRequestDone(const Json& answer, AppearanceType mainType) {
    // Nothing is stored here, so the next tap asks again. An empty list is stored, and then only a
    // refresh asks again.
    if (!answer.IsList()) return Log::Info("Don't have data.");

    std::vector<AppearancePtr> items;
    for (const Json& record : answer.Items()) items.push_back(std::make_shared<HumanAppearance>(record, true));
    // A refresh brings new objects, while selectedItem may still hold one from the earlier answer;
    // matching therefore goes through IsSameItem.
    appearanceByCategory[mainType] = std::move(items);
    UpdateAndShowScroller(mainType);
    onCategoryLoaded(mainType);
}

void SalonShelf::UpdateAndShowScroller(AppearanceType mainType) {
    selectedAppearanceType = mainType;
    for (CategoryItemData& category : categories.categoriesData) {
        if (category.id != CategoryKey(mainType)) continue;
        category.hasNewItems = false;
        browsingShelf->ShowItems(category.translatedName);
    }
    PopulateCategories();

    std::vector<AppearancePtr> items = InListOrder(appearanceByCategory.at(mainType), mainType);
    // Numbers follow the strip's order, not the grid's: the third item in the strip gets 2,
    // wherever the grid has it. OnClosePanel scrolls by this number.
    for (int index = 0; const AppearancePtr& item : items) item->dataIndex = index++;
    itemsScroller.Show(std::move(items));
    beautySalonGridScroller.Show(appearanceByCategory.at(mainType));
    browsingShelf->ShowItemsScrollNotificationArrow();
}

// The reload runs FillCell again, which is what moves the border. It also picks up a change in
// what is worn, so calling this with the same selection is not wasted.
void SalonShelf::SetSelection(AppearancePtr item, bool isActive) {
    selectedItem = std::move(item);
    isSelectionActive = isActive;
    itemsScroller.ReloadData();
}

void SalonShelf::MarkWornAsOwned() {
    // Covers the categories fetched so far, not just the open one, because the look can hold items
    // from several. The kept objects are changed in place, so no new request is needed.
    for (const auto& [type, items] : appearanceByCategory) {
        for (const AppearancePtr& item : items) {
            if (!IsSameItem(item, stage->Worn(item->appearanceType))) continue;
            item->price = 0;
            item->currencyType = Resource::None;
        }
    }
    itemsScroller.ReloadData();
}

void SalonShelf::FillCell(BeautySalonItemCellView& cell, const AppearancePtr& item) const {
    cell.Bind(item);
    cell.node->name = std::to_string(item->dataIndex);
    cell.lockedItem->SetActive(NeedsUnlock(*item));
    // A worn item is marked even when it is not selected; the argument is true only for the active
    // selection.
    if (IsSameItem(item, stage->Worn(item->appearanceType)))
        cell.SelectThumb(isSelectionActive && IsSameItem(item, selectedItem));
}

void SalonShelf::OnClosePanel() {
    // The grid may have taken thumbnails that the list was waiting for.
    itemsScroller.ReloadData();

    const std::vector<AppearancePtr>& items = itemsScroller.data;
    const auto found = std::ranges::find_if(items, [this](const auto& item) { return IsSameItem(item, selectedItem); });
    // With the selection in another category nothing is found, and the strip stays where it is.
    if (found != items.end()) browsingShelf->ScrollToItem((*found)->dataIndex, static_cast<int>(items.size()));
}

} // namespace velmora
