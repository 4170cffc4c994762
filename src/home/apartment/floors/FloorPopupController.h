#pragma once

#include "core/net/TapGuard.h"
#include "home/apartment/floors/FloorButtonComponent.h"
#include "home/apartment/floors/FloorComponent.h"
#include "home/apartment/floors/SnapLayoutGroup.h"
#include "ui_kit/gestures/SwipeDetector.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The dialog of floors and rooms, in which the player picks a room, buys one, or makes one the first to be seen.
class FloorPopupController : public Component {
public:
    enum class Access { Guest, Owner, Editor };

    /// An empty name is the player's own.
    void SetTitle(const std::string& ladyName);
    /// Once, when the apartment's information has arrived.
    void UpdateView(const ApartmentInfo& info, Access playerAccess);
    void SetSelectedRoom(const RoomAddress& address);
    /// The spinner of the selected room.
    void ShowLoading(bool isLoading);

    /// A room other than the selected one was tapped.
    Signal<RoomAddress> onRoomClick;

    PIECE(PopupController, popupController);

private:
    static constexpr int kFloorsInView = 3;

    void OnCreate() override;
    void AddFloor(const std::string& floor, const std::vector<RoomData>& roomsData);
    void ShowFloor(int index);
    void RefreshRooms();

    void OnClickBuyRoomButton(RoomComponent* room);
    void BuyRoom(RoomComponent* room);
    void OnClickSetDefaultRoomButton(const RoomAddress& address);

    PIECE(Label, txtApartmentTitle);
    PIECE(Node, goLoadingCircle);
    PIECE(Node, goFloors);
    PIECE(SnapLayoutGroup, snapFloors);
    PIECE(SnapLayoutGroup, snapFloorButtons);
    PIECE(FloorComponent, floorTemplate);
    PIECE(FloorButtonComponent, floorButtonTemplate);
    PIECE(Button, goBtnLeft);
    PIECE(Button, goBtnRight);
    PIECE(SwipeDetector, floorButtonsSwipeDetector);

    std::vector<Ref<FloorButtonComponent>> floorButtonsComponents;
    std::vector<Ref<RoomComponent>> rooms;
    Access access = Access::Guest;
    RoomAddress selectedRoom;
    RoomAddress defaultRoom;
    int shownFloor = 0;
    TapGuard isButtonClicked;
};

} // namespace velmora
