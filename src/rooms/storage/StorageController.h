#pragma once

#include "core/net/RequestSettings.h"
#include "engine/ui/controls/Button.h"
#include "rooms/storage/StorageInventory.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pickers/ColorPickerController.h"

namespace velmora {

class Room;

using StorageCategoriesRecycledList = RecycledListController<StorageCategoryData>;
using StorageItemsRecycledList = RecycledListController<StorageItemPtr>;

/// The tray of what can be put in a room and of what stands in it, on "Prefabs/Rooms/Storage".
/// Whoever owns the room derives from it and asks the server.
class StorageController : public Component {
public:
    enum class Page { None, Categories, Items, UsedItems };

    void GetFurnitureCategoriesRequestDone(const Json& answer);
    /// Follows the room's contents.
    void GetUsedItems(const Room& room);
    void OnSaveDone() { storageInventory.MarkSaved(storageUsedItems); }

    void OpenInventory() { Show(Page::Categories); }
    void OpenUsedItems() { Show(Page::UsedItems); }
    void OnBackToSceneClicked() { Show(Page::None); }
    /// Returns to the category that was last open, if there was one.
    void OnClickBackFromOptions();

    /// Null while that category is not in view.
    Node* CategoryCell(FurnitureType category);

    Signal<FurnitureData> onAddFurnitureItemToRoom;
    Signal<StorageItemData> onSelectCurrentUsedItem;
    Signal<StorageItemData> onDeleteUsedItem;
    /// With the list shown, or `None` when the tray is back.
    Signal<Page> onPageShown;

    PIECE(ColorPickerController, colorPicker);

protected:
    /// Asks for the items of a category, with these settings.
    virtual void GetItemsByCategoryRequest(FurnitureType category, Callback<Json> onDone, RequestSettings settings) = 0;

    /// How this room's server words an entry of its items answer.
    virtual StorageItemData ParseStorageItem(const Json& entry) const { return StorageItemData::Parse(entry); }
    /// The colour in which a pet or car goes into the room: the apartment dresses one in the number of its piece.
    virtual int PetOrCarColor(const StorageItemData& item) const { return item.id; }

    void OnCreate() override;

private:
    static constexpr size_t MinAmountToHaveAccessToPanel = 25;

    void InitiateLists();
    void Show(Page page);
    void ReloadStorageScrollers();
    void SetCategoryLoading(bool isLoading);

    void OnSelectCategory(const StorageCategoryData& category);
    void SetLadyOrBoyOnScene(FurnitureType person);
    void GetItemsByCategoryRequestDone(const Json& answer);
    void OnSelectBackButton();

    void SelectItemThumb(const StorageItemPtr& item);
    void SelectGridItem(const StorageItemPtr& item);
    void SetSelectedItem(StorageItemPtr item, bool showColors = true);
    void SelectColor(ColorCellView* cell);
    void OpenGridPanel();

    PIECE(ListView, categoriesList);
    PIECE(ListView, itemsList);
    PIECE(ListView, usedItemsList);
    PIECE(ListView, gridList);
    PIECE(PopupController, popupGridPanel);
    PIECE(Button, openGridButton);
    PIECE(Button, btnStorageBack);
    PIECE(BetweenPosition, storagePosition);
    PIECE(BetweenPosition, categoriesPosition);
    PIECE(BetweenPosition, itemsPosition);
    PIECE(BetweenPosition, usedItemsPosition);
    PIECE(BetweenPosition, colorPickerPosition);

    StorageCategoriesRecycledList storageCategoriesScroller;
    StorageItemsRecycledList storageRecycledList;
    StorageItemsRecycledList storageUsedItemsScroller;
    StorageItemsRecycledList storageGridScroller;
    StorageInventory storageInventory;
    StorageUsedItems storageUsedItems;

    Page currentPage = Page::None;
    FurnitureType selectedCategory = FurnitureType::None;
    StorageItemPtr selectedItem;
    /// The catalogue item that was last tapped among the placed ones.
    int selectedUsedItemId = 0;
    bool isCategoryLoading = false;
    Lifetime itemsRequest;
};

} // namespace velmora
