#include "party/room/RoomGuestCell.h"

#include "core/text/Translation.h"
#include "ui_kit/search/NameWithLevel.h"

namespace velmora {

REGISTER_COMPONENT(RoomGuestCell);

void RoomGuestCell::Populate(const PartyGuestData& guest, bool isShown) {
    goOnlineDot->Set(guest.isOnline);
    txtGuestName->SetDirection(Label::Direction::Language);
    txtGuestName->SetText(NameWithLevel(guest.name, std::to_string(guest.level)));
    checkBoxAddHideGuest->SetActive(guest.itemId != -1);
    checkBoxAddHideGuest->SetSelected(isShown);
}

} // namespace velmora
