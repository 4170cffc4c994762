/*
 * Drives the storage tray: the categories, the stored items with their colour picker and grid
 * popup, and the list of what stands in the room. Opening an ordinary category sends a request,
 * whose answer fills the inventory and brings in the items page; tapping a colour there emits a
 * piece to be placed. The tray never changes the room itself: it emits signals, and the lists
 * follow once `GetUsedItems` is called with the changed room. The stored list and the grid share
 * the inventory's records, so an item is found again by pointer, not by content.
 */
#include "rooms/storage/StorageController.h"

#include <algorithm>

#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "rooms/furniture/Room.h"
#include "rooms/storage/StorageCategoryCellView.h"
#include "rooms/storage/StorageItemCellView.h"
#include "shell/GUIManager.h"

namespace velmora {

namespace {

constexpr float kPersonScale = 0.5f;
constexpr float kJumpSeconds = 1.6f;

} // namespace

void StorageController::OnCreate() {
    InitiateLists();
    storageCategoriesScroller.onClick.Connect(this, &StorageController::OnSelectCategory);
    storageRecycledList.onClick.Connect(this, &StorageController::SelectItemThumb);
    storageUsedItemsScroller.onClick.Connect(this, &StorageController::SelectItemThumb);
    storageGridScroller.onClick.Connect(this, &StorageController::SelectGridItem);
    colorPicker->onColorClick.Connect(this, &StorageController::SelectColor);
    btnStorageBack->onClick.Connect(this, &StorageController::OnSelectBackButton);
    openGridButton->onClick.Connect(this, &StorageController::OpenGridPanel);
}

void StorageController::InitiateLists() {
    storageCategoriesScroller.Initiate<StorageCategoryCellView>(categoriesList, [this](auto& cell, auto& category) {
        cell.Populate(category, isCategoryLoading && category.furnitureType == selectedCategory);
    });
    // This compares pointers. It works across reloads because the inventory hands out the same
    // records until the next items answer replaces them.
    const auto showStored = [this](auto& cell, auto& item) { cell.Populate(item, item == selectedItem); };
    storageRecycledList.Initiate<StorageItemCellView>(itemsList, showStored);
    storageGridScroller.Initiate<StorageItemCellView>(gridList, showStored);
    storageUsedItemsScroller.Initiate<StorageItemCellView>(usedItemsList, [this](auto& cell, auto& item) {
        // `selectedUsedItemId` starts at 0, so without the first test each record that has no
        // catalogue id would look selected from the start.
        cell.Populate(item, item->item_id != 0 && item->item_id == selectedUsedItemId);
        // Cells are reused for other items. Without clearing, one tap would also delete the items
        // that the cell showed earlier. The handler holds its own pointer to the record, which
        // therefore outlives a change of the list.
        cell.deleteSign->onClick.Clear();
        cell.deleteSign->onClick.Connect(this, [this, item] { onDeleteUsedItem(*item); });
    });
}

void StorageController::GetFurnitureCategoriesRequestDone(const Json& answer) {
    storageInventory.ReadCategories(answer, PlayerData.isEngaged);
    // What is left of an item depends on the room, so the last room's items are of no use.
    selectedCategory = FurnitureType::None;
    ReloadStorageScrollers();
}

// Rebuilds the used items from nothing on each call, so it can be called after any change to the
// room without counting a piece twice.
void StorageController::GetUsedItems(const Room& room) {
    storageUsedItems = {};
    for (FurnitureItem* item : room.Items()) storageUsedItems.AddFurnitureToUsedItems(item->data, item->newlyAdded);
    for (FurnitureItem* item : room.furnitureItemsRemoved) storageUsedItems.NoteRemoved(item->data);

    std::vector<StorageItemPtr>& listed = storageUsedItemsScroller.data = storageUsedItems.usedItems;
    // The view is not among the room's items, so it is appended here. It goes into the scroller's
    // copy only; `storageUsedItems`, from which the remaining stock is worked out, does not get
    // it.
    if (!room.roomView.img_url.empty())
        listed.push_back(std::make_shared<StorageItemData>(StorageItemData::Of(room.roomView)));
    storageUsedItemsScroller.ReloadData();
    ReloadStorageScrollers();
}

// Works out both stored lists anew from the inventory and the used items. When the last item of
// the open category has been placed, the items page gives way to the categories.
void StorageController::ReloadStorageScrollers() {
    storageCategoriesScroller.data = storageInventory.StoredCategories(storageUsedItems);
    storageCategoriesScroller.ReloadData();
    storageRecycledList.data = storageInventory.StoredItems(selectedCategory, storageUsedItems);
    storageRecycledList.ReloadData();
    // With 24 items the button stays hidden; with 25 it appears.
    openGridButton->SetActive(storageRecycledList.data.size() >= MinAmountToHaveAccessToPanel);
    if (currentPage == Page::Items && storageRecycledList.data.empty()) Show(Page::Categories);
}

// All page changes go through here. Leaving a page also drops the selection and the loading mark,
// and renews the lifetime to which the callbacks of the items request are tied, so that a new page
// starts with no request of its own pending.
void StorageController::Show(Page page) {
    GUIManager::instance->SetPerformance(Performance::High, 0.5f);
    currentPage = page;
    itemsRequest.Renew();
    SetCategoryLoading(false);
    SetSelectedItem(nullptr);
    storagePosition->Play(page != Page::None);
    categoriesPosition->Play(page == Page::Categories);
    itemsPosition->Play(page == Page::Items);
    usedItemsPosition->Play(page == Page::UsedItems);
    onPageShown(page);
}

void StorageController::OnClickBackFromOptions() {
    // Companions go straight into the room and have no items page to return to.
    if (selectedCategory == FurnitureType::None || IsCompanion(selectedCategory)) return;
    Show(storageRecycledList.data.empty() ? Page::Categories : Page::Items);
}

void StorageController::OnSelectBackButton() {
    if (currentPage != Page::Items) return Show(Page::None);
    Show(Page::Categories);
    Ports::tutorialHooks.onApartmentShowCategories();
}

Node* StorageController::CategoryCell(FurnitureType category) {
    const auto& listed = storageCategoriesScroller.data;
    // For a category that is not listed, the index equals the size of the list, one past its last
    // entry.
    const auto index = std::ranges::find(listed, category, &StorageCategoryData::furnitureType) - listed.begin();
    const CellView* cell = categoriesList->scroller->GetCellViewAtDataIndex(static_cast<int>(index));
    return cell ? cell->node : nullptr;
}

void StorageController::SetCategoryLoading(bool isLoading) {
    isCategoryLoading = isLoading;
    storageCategoriesScroller.ReloadData();
}

void StorageController::OnSelectCategory(const StorageCategoryData& category) {
    // Loading ends with the answer, and the list goes on taking taps while it slides away: a tap then would ask for
    // items again under the list that is coming in, or open them on a tray that is leaving.
    if (isCategoryLoading || currentPage != Page::Categories) return;
    selectedCategory = category.furnitureType;
    storageInventory.MarkSeen(selectedCategory);
    // Empties the last category's items before the request goes out, so that they cannot be
    // offered if no answer comes.
    storageInventory.ReadItems({});
    ReloadStorageScrollers();
    if (IsCompanion(selectedCategory)) return SetLadyOrBoyOnScene(selectedCategory);

    SetCategoryLoading(true);
    // An answer with nothing to place does not change the page, so `onEnd` is what takes the
    // loading mark off then.
    GetItemsByCategoryRequest(selectedCategory,
                              {itemsRequest, [this](const Json& answer) { GetItemsByCategoryRequestDone(answer); }},
                              {.onEnd = {itemsRequest, [this] { SetCategoryLoading(false); }}});
}

// The person's record is built from the player's data, without a request. Someone who already
// stands in the room is not added again.
void StorageController::SetLadyOrBoyOnScene(FurnitureType person) {
    const bool isLady = person == FurnitureType::Lady;
    const StorageItemData record{.item_type = person,
                                 .scale = kPersonScale,
                                 .imgs_url = {isLady ? PlayerData.lady_image_url : PlayerData.boy_image_url},
                                 .misc_type = isLady ? "lady" : "boyfriend"};
    if (!storageUsedItems.IsItemUsed(record)) onAddFurnitureItemToRoom(record.ToFurniture(0));
}

void StorageController::GetItemsByCategoryRequestDone(const Json& answer) {
    storageInventory.ReadItems(answer, [this](const Json& entry) { return ParseStorageItem(entry); });
    // The lists must be reloaded first, as whether anything is left to place decides if the items
    // page opens.
    ReloadStorageScrollers();
    itemsList->scroller->ReloadData();
    if (!storageRecycledList.data.empty()) Show(Page::Items);
    Ports::tutorialHooks.onApartmentItemsCategorySelected();
}

// A placed item is reported as selected, a companion goes into the room at once, and other items
// wait for a colour. The page test ignores taps on a list that is sliding away.
void StorageController::SelectItemThumb(const StorageItemPtr& item) {
    if (item->isUsed) {
        selectedUsedItemId = item->item_id;
        storageUsedItemsScroller.ReloadData();
        onSelectCurrentUsedItem(*item);
    } else if (IsCompanion(item->item_type)) {
        onAddFurnitureItemToRoom(item->ToFurniture(PetOrCarColor(*item)));
    } else if (currentPage == Page::Items) {
        SetSelectedItem(item);
    }
    Ports::tutorialHooks.onApartmentInventoryItemSelected();
}

void StorageController::SetSelectedItem(StorageItemPtr item, bool showColors) {
    selectedItem = std::move(item);
    storageRecycledList.ReloadData();
    colorPickerPosition->Play(selectedItem != nullptr && showColors);
    // Without a selection the picker keeps its old colours, so it does not go blank while it
    // slides out.
    if (!selectedItem) return;
    colorPicker->Clear();
    for (const auto& [color, ids] : selectedItem->colors) {
        const ItemColor pieces{.id = static_cast<uint8_t>(color), .itemIds = ids};
        colorPicker->AddFurnitureColors({pieces, GameColors::GetAt(GameColors::Category::Clothes, color)});
    }
    colorPicker->Reposition();
}

void StorageController::SelectColor(ColorCellView* cell) {
    const int color = cell->data.itemColor.id;
    // Colours without a piece left are missing from `colors`, so a late tap on one places nothing.
    if (!selectedItem || !selectedItem->colors.contains(color)) return;
    colorPicker->SelectTab(cell);
    // Placing the piece may lead to `Show`, which resets `selectedItem`; this copy keeps the
    // record for the checks below.
    StorageItemPtr item = selectedItem;
    onAddFurnitureItemToRoom(item->ToFurniture(color));
    // An item with pieces left stays chosen, so that another of its colours is one tap on it away.
    const bool isLeft = std::ranges::find(storageRecycledList.data, item) != storageRecycledList.data.end();
    SetSelectedItem(isLeft && currentPage == Page::Items ? item : nullptr, false);
    Ports::tutorialHooks.onApartmentInventoryItemColorSelected();
}

void StorageController::OpenGridPanel() {
    popupGridPanel->Show();
    storageGridScroller.Show(storageRecycledList.data);
}

void StorageController::SelectGridItem(const StorageItemPtr& item) {
    popupGridPanel->Hide();
    // The grid was given this list's records, so the pointer gives the position to jump to: the
    // third record gives index 2.
    const auto& listed = storageRecycledList.data;
    storageRecycledList.JumpTo(
        static_cast<int>(std::ranges::find(listed, item) - listed.begin()),
        {.scrollerOffset = 0.5f, .cellOffset = 0.5f, .easing = Easing::OutBack, .seconds = kJumpSeconds});
    SelectItemThumb(item);
}

} // namespace velmora
