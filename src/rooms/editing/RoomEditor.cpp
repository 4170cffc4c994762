/*
 * Joins the room, the zoom, the furniture menu and the storage into one editing flow. Taps and
 * storage picks arrive as events wired up in `OnCreate`; each edit changes the room and then ends
 * in `OnContentsChanged` or `OnEdited`, which decide afresh which side buttons show. The selection
 * is dropped before pieces are removed, reverted or loaded, since the room may destroy them. While
 * `isLocked` is held by a request, selecting and editing do nothing.
 */
#include "rooms/editing/RoomEditor.h"

#include "core/ports/TutorialPort.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

namespace {

constexpr float kCompanionRise = 300;

} // namespace

void RoomEditor::OnCreate() {
    btnRevert->onClick.Connect(this, &RoomEditor::OnRevertClick);
    btnCleanUp->onClick.Connect(this, &RoomEditor::OnCleanUpClick);
    btnSave->onClick.Connect(this, &RoomEditor::OnSaveClick);
    btnInventory->onClick.Connect(this, &RoomEditor::OnInventoryClick);
    btnFooterUsedItems->onClick.Connect(this, &RoomEditor::OnUsedItemsClick);

    room->onItemTapped.Connect(this, &RoomEditor::SelectFurnitureItem);
    // `haveChanged` is set before `OnEdited`, because the buttons it refreshes depend on
    // `HasChanges`, which reads that flag.
    room->onItemMoved.Connect(this, [this](FurnitureItem* item) {
        item->haveChanged = true;
        OnEdited();
    });

    furnitureMenu->onEdited.Connect(this, &RoomEditor::OnEdited);
    furnitureMenu->btnDelete->onClick.Connect(this, [this] { DeleteFurnitureItem(furnitureMenu->Selected()); });
    furnitureMenu->btnBackToItems->onClick.Connect(this, &RoomEditor::OnBackToItemsClicked);

    // The template lights the furniture tab, which gives the lit ink; the tray that shows at first is no tab's.
    litInk = TabInk(*btnInventory);
    plainInk = TabInk(*btnFooterUsedItems);
    // Both inks must have been read by now, as this repaints both labels.
    LightTab(StorageController::Page::None);
    storageController->onPageShown.Connect(this, &RoomEditor::LightTab);
    storageController->onAddFurnitureItemToRoom.Connect(this, &RoomEditor::AddFurniture);
    // The storage knows a piece by kind and id only, so it is looked up in the room. `Find` gives
    // null when there is none, which both handlers ignore.
    storageController->onSelectCurrentUsedItem.Connect(
        this, [this](const StorageItemData& used) { SelectFurnitureItem(room->Find(used.item_type, used.id)); });
    storageController->onDeleteUsedItem.Connect(
        this, [this](const StorageItemData& used) { DeleteFurnitureItem(room->Find(used.item_type, used.id)); });
}

Color RoomEditor::TabInk(const Button& tab) {
    return tab.node->GetInChildren<Label>()->GetColor();
}

void RoomEditor::LightTab(StorageController::Page page) {
    using Page = StorageController::Page;
    const Button* lit = page == Page::UsedItems ? btnFooterUsedItems.Get()
                        : page == Page::None    ? nullptr
                                                : btnInventory.Get();
    for (Button* tab : {btnInventory.Get(), btnFooterUsedItems.Get()}) {
        const Color ink = tab == lit ? litInk : plainInk;
        tab->node->GetInChildren<Label>()->SetColor(ink);
        if (Node* glyph = tab->node->Find("glyph")) glyph->Get<Image>()->SetColor(ink);
    }
}

void RoomEditor::Load(const RoomContents& contents) {
    // The menu has to let go of its piece first, as `Room::Load` destroys those that stand in the
    // room.
    DeselectFurnitureItem();
    storageController->OnBackToSceneClicked();
    room->Load(contents);
    roomZoom->SetIndoors(contents.requiredWallpaper);
    OnContentsChanged();
}

void RoomEditor::SelectFurnitureItem(FurnitureItem* item) {
    if (!item || IsLocked()) return;
    DeselectFurnitureItem();
    furnitureMenu->Select(item);
    // A pinch sizes the piece only if the menu really holds one; otherwise it goes on zooming the
    // room.
    if (furnitureMenu->Selected()) roomZoom->onPinch = {furnitureMenu, &FurnitureMenu::Pinch};
    storageController->OnBackToSceneClicked();
}

void RoomEditor::DeselectFurnitureItem() {
    furnitureMenu->Select(nullptr);
    roomZoom->onPinch = {};
}

void RoomEditor::OnBackToItemsClicked() {
    DeselectFurnitureItem();
    storageController->OnClickBackFromOptions();
}

void RoomEditor::OnInventoryClick() {
    DeselectFurnitureItem();
    storageController->OpenInventory();
    Ports::tutorialHooks.onApartmentShowCategories();
}

void RoomEditor::OnUsedItemsClick() {
    DeselectFurnitureItem();
    storageController->OpenUsedItems();
}

void RoomEditor::AddFurniture(FurnitureData data) {
    if (IsLocked()) return;
    if (IsBackground(data.item_type)) {
        data.SetBackground();
        room->Add(data);
    } else {
        const auto [left, right] = roomZoom->SpanInView();
        // Half the height of 630 is 315, so furniture starts with its top at 315 and a companion
        // at 315 - 300 = 15.
        data.pose.position = {left, kRoomSize.y / 2 - (IsCompanion(data.item_type) ? kCompanionRise : 0)};
        FurnitureItem* item = room->Add(data);
        // The size is unknown until the picture is in, so the piece remembers this span and places
        // itself then.
        item->PlaceWholeInView(left, right);
        SelectFurnitureItem(item);
    }
    OnContentsChanged();
}

void RoomEditor::DeleteFurnitureItem(FurnitureItem* item) {
    if (!item || IsLocked()) return;
    // `Remove` may destroy the item at once, so the menu must not hold it any longer.
    DeselectFurnitureItem();
    room->Remove(item);
    OnContentsChanged();
}

void RoomEditor::OnRevertClick() {
    GUIManager::instance->OpenConfirmationPopup(Translate(revertQuestion), {this, &RoomEditor::OnRevertConfirmed});
}

void RoomEditor::OnRevertConfirmed() {
    // Checked on the answer rather than on the click, since a request may have started while the
    // question was open.
    if (IsLocked()) return;
    DeselectFurnitureItem();
    storageController->OnBackToSceneClicked();
    room->Revert();
    OnContentsChanged();
}

void RoomEditor::OnCleanUpClick() {
    GUIManager::instance->OpenConfirmationPopup(Translate(cleanUpQuestion), {this, &RoomEditor::OnCleanUpConfirm});
}

void RoomEditor::OnCleanUpConfirm() {
    if (IsLocked()) return;
    // Goes through the virtual method, so whatever a derived editor adds to a revert happens on a
    // clean-up too.
    OnRevertConfirmed();
    room->CleanUp(CleanUpKeepsView());
    OnContentsChanged();
}

void RoomEditor::OnSaveClick() {
    if (IsLocked()) return;
    saveLoadingAnimation->SetActive(true);
    // `Lock` hands the guard and `Unlock` to the request, so the room opens again when the request
    // ends, whether or not `OnSaved` was called.
    Save(Lock());
}

void RoomEditor::OnSaved() {
    storageController->OnSaveDone();
    // Must come before the refresh, or the save and revert buttons would still see the old
    // changes.
    room->MarkSaved();
    OnContentsChanged();
}

RequestSettings RoomEditor::Lock() {
    DeselectFurnitureItem();
    goLocked->SetActive(true);
    return {.holding = isLocked, .onEnd = {this, &RoomEditor::Unlock}};
}

void RoomEditor::Unlock() {
    goLocked->SetActive(false);
    saveLoadingAnimation->SetActive(false);
}

void RoomEditor::MarkUnchanged() {
    // Only covers up the room's own changes, which stay recorded; the next edit clears the flag
    // and they count again.
    isMarkedUnchanged = true;
    PopulateSideButtons();
}

// For edits that move or alter a piece: the set of pieces is the same, so the list of used items
// needs no refresh.
void RoomEditor::OnEdited() {
    isMarkedUnchanged = false;
    PopulateSideButtons();
}

void RoomEditor::OnContentsChanged() {
    isMarkedUnchanged = false;
    storageController->GetUsedItems(*room);
    PopulateSideButtons();
}

void RoomEditor::PopulateSideButtons() {
    // With a `BareCount` of 2, a room of two objects hides the button and a third brings it up.
    btnCleanUp->SetActive(room->Items().size() > BareCount());
    btnRevert->SetActive(IsChanged());
    btnSave->SetActive(IsChanged());
}

} // namespace velmora
