/*
 * Puts a room's view into one of three states: locked, for sale, or open to enter. SetOwned also
 * serves after a purchase, to open the room without filling it again.
 */
#include "home/apartment/floors/RoomComponent.h"

#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"

namespace velmora {

REGISTER_COMPONENT(RoomComponent);

void RoomComponent::Populate(const std::string& floor, const RoomData& room, bool isOwnApartment) {
    address = {floor, room.roomNumber};
    // In the player's own apartment the level decides: at level 5, a room that needs 7 is locked,
    // even if owned. On a visit ownership decides, so no room there is for sale.
    const bool isLocked = isOwnApartment ? PlayerData.level < room.levelRequirement : !room.isOwned;
    if (room.isOwned && !isLocked) return SetOwned();
    lockedObject->SetActive(isLocked);
    lockedText->SetText(isOwnApartment ? Translate("apartment_room_locked_level", room.levelRequirement)
                                       : Translate("apartment_room_locked"));
    buyButton->SetActive(!isLocked);
    buyButton->Show(room.price);
}

void RoomComponent::SetOwned() {
    goUnavailable->SetActive(false);
    roomSelectionButton->SetActive(true);
}

} // namespace velmora
