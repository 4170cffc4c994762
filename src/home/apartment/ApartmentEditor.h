#pragma once

#include "home/apartment/ApartmentStorageController.h"
#include "rooms/editing/RoomEditor.h"

namespace velmora {

/// Loads, furnishes and saves the rooms of the player's own apartment.
class ApartmentEditor : public RoomEditor {
public:
    /// Drops any unsaved changes once the other room has arrived.
    void SelectRoom(const RoomAddress& address);
    const RoomAddress& CurrentRoom() const { return apartmentStorage->currentRoom; }
    /// A room, its categories or its pictures are on their way, or a save is.
    bool IsLoading() const { return IsLocked() || areCategoriesAwaited || room->IsLoading(); }

    /// The room that was asked for could not be had; the last one stays.
    Signal<> onRoomFailed;

private:
    void OnCreate() override;
    void Save(RequestSettings settings) override;
    size_t BareCount() const override;
    void AddFurniture(FurnitureData data) override;
    void OnRevertConfirmed() override;

    void OnRoomDone(const RoomAddress& address, const Json& answer);
    PostFields ChangesToSave() const;
    void OnSaveRequestDone(const Json& answer);
    void SetViewScope(bool isForAllRooms);
    void DiscardViewChange();

    PIECE(ApartmentStorageController, apartmentStorage);
    PIECE(PopupController, setViewPopup);
    PIECE(Button, btnForCurrentRoom);
    PIECE(Button, btnForAllRooms);
    PIECE(Button, btnDiscardView);
    bool setViewToAllRooms = false;
    TapGuard areCategoriesAwaited;
};

} // namespace velmora
