#include "home/apartment/ApartmentEditor.h"

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/TutorialData.h"

namespace velmora {

namespace {

constexpr char kEditedItems[] = "furnitures[editedItems]";
constexpr char kRemovedItems[] = "furnitures[removedItems]";

PostFields Identity(int id, const std::string& misc_type) {
    return {{"id", id}, {"type", misc_type}, {"misc_type", misc_type}};
}

/// The lady stands in her room as she looks now.
std::optional<FurnitureData> ReadPlacement(const Json& entry) {
    std::optional<FurnitureData> data = FurnitureData::Parse(entry);
    if (data && data->item_type == FurnitureType::Lady) data->img_url = {PlayerData.lady_image_url};
    return data;
}

} // namespace

REGISTER_COMPONENT(ApartmentEditor);

void ApartmentEditor::OnCreate() {
    RoomEditor::OnCreate();
    btnForCurrentRoom->onClick.Connect(this, [this] { SetViewScope(false); });
    btnForAllRooms->onClick.Connect(this, [this] { SetViewScope(true); });
    btnDiscardView->onClick.Connect(this, &ApartmentEditor::DiscardViewChange);
}

void ApartmentEditor::SelectRoom(const RoomAddress& address) {
    WebCom::instance->Request(
        this, "apartment/get/room", address.Fields(),
        [this, address](const Json& answer) { OnRoomDone(address, answer); }, Lock());
    apartmentStorage->GetFurnitureCategoriesRequest(address, {.holding = areCategoriesAwaited});
}

void ApartmentEditor::OnRoomDone(const RoomAddress& address, const Json& answer) {
    std::optional<RoomContents> contents = RoomContents::Parse(answer, ReadPlacement);
    if (!contents) {
        ShowMessage(answer);
        // The storage has been asked about the room that did not come, and would count the pieces of one room against
        // another. Before the first room there is none to ask about again.
        if (!CurrentRoom().room.empty())
            apartmentStorage->GetFurnitureCategoriesRequest(CurrentRoom(), {.holding = areCategoriesAwaited});
        return onRoomFailed();
    }
    if (!contents->requiredWallpaper) contents->furniture.push_back(contents->view.AsBackground());
    apartmentStorage->currentRoom = address;
    setViewToAllRooms = false;
    Load(*contents);
}

// A garden always holds its ground and its view.
size_t ApartmentEditor::BareCount() const {
    return CurrentRoom().IsGarden() ? 2 : 0;
}

void ApartmentEditor::AddFurniture(FurnitureData data) {
    if (IsLocked()) return;
    const bool isView = data.item_type == FurnitureType::Views;
    if (isView && !CurrentRoom().IsGarden()) {
        room->SetView(RoomView::Of(data));
        OnContentsChanged();
    } else {
        RoomEditor::AddFurniture(std::move(data));
    }
    if (isView) setViewPopup->Show();
}

void ApartmentEditor::SetViewScope(bool isForAllRooms) {
    setViewToAllRooms = isForAllRooms;
    setViewPopup->Hide();
}

void ApartmentEditor::DiscardViewChange() {
    if (setViewPopup->contentAlphaTween->Factor < 1) return;
    room->RevertView();
    OnContentsChanged();
    SetViewScope(false);
}

void ApartmentEditor::OnRevertConfirmed() {
    if (!IsLocked()) setViewToAllRooms = false;
    RoomEditor::OnRevertConfirmed();
}

void ApartmentEditor::Save(RequestSettings settings) {
    WebCom::instance->Request(this, "apartment/save/room", ChangesToSave(), &ApartmentEditor::OnSaveRequestDone,
                              std::move(settings));
}

PostFields ApartmentEditor::ChangesToSave() const {
    PostFields fields = CurrentRoom().Fields();
    for (int index = 0; const FurnitureItem* item : room->furnitureItemsRemoved)
        fields.AddRecord(kRemovedItems, index++, Identity(item->data.id, item->data.misc_type));

    int index = 0;
    bool hasView = room->roomView.haveChanged;
    for (FurnitureItem* item : room->Items()) {
        const bool isReordered = room->isDepthChanged && !HasSpecialDepth(item->data.item_type);
        if (!item->haveChanged && !item->newlyAdded && !isReordered) continue;
        fields.AddRecord(kEditedItems, index++, item->SavedFields().Add("z-index", Room::SavedDepth(*item)));
        hasView |= item->data.misc_type == "view";
    }
    if (room->roomView.haveChanged)
        fields.AddRecord(kEditedItems, index, Identity(room->roomView.id, "view").Add("scale", 1));
    if (hasView) fields.Add("furnitures[setViewToAllRooms]", int{setViewToAllRooms});
    return fields;
}

void ApartmentEditor::OnSaveRequestDone(const Json& answer) {
    // A bare "false" says that there was nothing to save.
    const bool wasNeedless = EqualsIgnoringCase(answer.Text(), "false");
    if (!answer.Has("status") && !wasNeedless) return;
    // A refusal keeps everything for another try, the choice of all rooms for a new view and the storage's counts as
    // well: told that the room was saved, the storage would keep her unsaved pieces out of it after a revert.
    if (IsRefusal(answer)) return ShowMessage(answer);
    setViewToAllRooms = false;
    // The guide to a first chair waits for the room to be saved.
    if (TutorialData.isEnabled) TutorialData.isApartmentSaved = true;
    OnSaved();
}

} // namespace velmora
