/*
 * Runs the floor picker: it builds a button and a page for each floor, moves between them, and
 * handles buying a room or making it the default. UpdateView must come first, since it creates the
 * views that the other methods work on. A tap on a room merely emits onRoomClick; the selection
 * changes when SetSelectedRoom is called, which then refreshes the highlights and moves to the
 * right floor. Purchases and default changes share one guard, so a request of either kind holds
 * back new taps for both.
 */
#include "home/apartment/floors/FloorPopupController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/text/RichText.h"
#include "shell/GUIManager.h"

namespace velmora {

namespace {} // namespace

REGISTER_COMPONENT(FloorPopupController);

void FloorPopupController::OnCreate() {
    const auto previous = [this] { ShowFloor(shownFloor - 1); };
    const auto next = [this] { ShowFloor(shownFloor + 1); };
    goBtnLeft->onClick.Connect(this, previous);
    goBtnRight->onClick.Connect(this, next);
    // The floors run from the right in a right-to-left language, so a swipe to the left brings back the one before.
    const auto byDirection = [this](int step) {
        // The direction is looked up at each swipe. From floor index 2, a swipe to the right shows
        // index 1, or index 3 in a mirrored tree.
        return [this, step] { ShowFloor(shownFloor + (node->IsInMirroredTree() ? -step : step)); };
    };
    floorButtonsSwipeDetector->rightSwapAction.Connect(this, byDirection(-1));
    floorButtonsSwipeDetector->leftSwapAction.Connect(this, byDirection(1));
}

void FloorPopupController::SetTitle(const std::string& ladyName) {
    // The name goes into a text with markup, so it is escaped to be shown literally.
    txtApartmentTitle->SetText(ladyName.empty() ? Translate("apartment_popup_title")
                                                : Translate("profile_lady_name_apartment", EscapeMarkup(ladyName)));
}

void FloorPopupController::UpdateView(const ApartmentInfo& info, Access playerAccess) {
    // Access and default room are set before the rooms are built, because AddFloor and
    // RefreshRooms read them. AddFloor appends without clearing, so a second call would add the
    // floors twice.
    access = playerAccess;
    defaultRoom = info.defaultRoom;
    goLoadingCircle->SetActive(false);
    goFloors->SetActive(true);
    for (const auto& [floor, roomsData] : info.floorsData) AddFloor(floor, roomsData);
    SetSelectedRoom(defaultRoom);
}

void FloorPopupController::AddFloor(const std::string& floor, const std::vector<RoomData>& roomsData) {
    // Taken before the button is appended, so the first floor gets 0. ShowFloor uses this one
    // index for the buttons and both rows, so a button and its page must be added together.
    const int index = static_cast<int>(floorButtonsComponents.size());
    FloorButtonComponent* floorButton = Utilities::AddChild(snapFloorButtons->node, floorButtonTemplate);
    floorButton->floorNumberText->SetText(floor);
    floorButton->button->onClick.Connect(this, [this, index] { ShowFloor(index); });
    floorButtonsComponents.emplace_back(floorButton);

    FloorComponent* page = Utilities::AddChild(snapFloors->node, floorTemplate);
    for (RoomComponent* room : page->Populate(floor, roomsData, access != Access::Guest)) {
        room->roomSelectionButton->onClick.Connect(room, [this, room] {
            // Compared at the time of the tap, so the room that is selected by then does not load
            // again.
            if (room->address != selectedRoom) onRoomClick(room->address);
        });
        room->buyButton->onClick.Connect(room, [this, room] { OnClickBuyRoomButton(room); });
        room->setDefaultButton->onClick.Connect(room, [this, room] { OnClickSetDefaultRoomButton(room->address); });
        rooms.emplace_back(room);
    }
}

void FloorPopupController::ShowFloor(int index) {
    const int count = static_cast<int>(floorButtonsComponents.size());
    // Arrows and swipes pass their neighbour's index unchecked; past either end, nothing moves.
    if (index < 0 || index >= count) return;
    shownFloor = index;
    for (int floor = 0; floor < count; ++floor) floorButtonsComponents[floor]->SetAsClickedButton(floor == index);
    snapFloors->MoveChildToTargetPosition(index);
    snapFloorButtons->MoveChildToTargetPosition(index);
    // With 3 floors neither arrow shows; with 5, index 0 shows just the right one and index 4 just
    // the left.
    goBtnLeft->SetActive(count > kFloorsInView && index > 0);
    goBtnRight->SetActive(count > kFloorsInView && index < count - 1);
}

void FloorPopupController::SetSelectedRoom(const RoomAddress& address) {
    selectedRoom = address;
    RefreshRooms();
    for (const FloorButtonComponent* floorButton : floorButtonsComponents) {
        // Floors are matched by the button's text. If none matches, the floor in view stays.
        if (floorButton->floorNumberText->Text() == address.floor) ShowFloor(floorButton->node->SiblingIndex());
    }
}

void FloorPopupController::RefreshRooms() {
    for (RoomComponent* room : rooms) {
        const bool isSelected = room->address == selectedRoom;
        room->HighlightRoom(isSelected);
        // The button is offered on the selected room alone, to an Editor, and not if that room is
        // the default already.
        room->setDefaultButton->SetActive(isSelected && access == Access::Editor && selectedRoom != defaultRoom);
    }
}

void FloorPopupController::ShowLoading(bool isLoading) {
    // Goes through all rooms, so a room that has lost the selection also loses its spinner.
    for (RoomComponent* room : rooms) room->goLoading->SetActive(isLoading && room->address == selectedRoom);
}

void FloorPopupController::OnClickBuyRoomButton(RoomComponent* room) {
    // The price checked is the one that the button shows. The guard is taken later, in BuyRoom,
    // once the purchase is confirmed.
    if (isButtonClicked || !GUIManager::instance->ValidateSpending(room->buyButton->Shown())) return;
    GUIManager::instance->OpenConfirmationPopup(Translate("apartment_floor_confirm_buy"),
                                                {room, [this, room] { BuyRoom(room); }});
}

void FloorPopupController::BuyRoom(RoomComponent* room) {
    // An answer that is no record buys nothing either: taken for a purchase, it would show her a room that she lacks.
    const auto onDone = [room](const Json& answer) {
        if (ShowFailure(answer)) return;
        room->SetOwned();
        GUIManager::instance->UpdatePlayerResources();
        GUIManager::instance->ShowNotification(Translate("apartment_room_buy_success"));
    };
    WebCom::instance->Request(room, "apartment/buy/room", room->address.Fields(), onDone, {.holding = isButtonClicked});
}

void FloorPopupController::OnClickSetDefaultRoomButton(const RoomAddress& address) {
    if (isButtonClicked) return;
    // As with a purchase, only a record that is no refusal moves her first room.
    const auto onDone = [this, address](const Json& answer) {
        if (ShowFailure(answer)) return;
        // Changed before the refresh, which compares with it to hide the button on the new default
        // room.
        defaultRoom = address;
        RefreshRooms();
    };
    WebCom::instance->Request(this, "apartment/set/default/room", address.Fields(), onDone,
                              {.holding = isButtonClicked});
}

} // namespace velmora
