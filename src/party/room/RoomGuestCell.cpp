#include "party/room/RoomGuestCell.h"

#include "core/text/Translation.h"
#include "party/running/views/PartyGuestItem.h"

namespace velmora {

REGISTER_COMPONENT(RoomGuestCell);

void RoomGuestCell::Populate(const PartyGuestData& guest, bool isShown) {
    goOnlineDot->Set(guest.isOnline);
    txtGuestName->SetDirection(Label::Direction::Language);
    // The same guest reads the same here as in the running party's list of guests.
    txtGuestName->SetText(PartyGuestItem::NameAndLevel(guest));
    checkBoxAddHideGuest->SetActive(guest.itemId != -1);
    checkBoxAddHideGuest->SetSelected(isShown);
}

} // namespace velmora
