/*
 * Shows the throws given by an event as "x 3", with the event's picture and currency icon;
 * ReadEvent comes first because both addresses contain the event's id.
 */
#include "notices/server/events/EventDice2GiveThrowInformPopup.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(EventDice2GiveThrowInformPopup);

void EventDice2GiveThrowInformPopup::Fill(const Json& data) {
    ReadEvent(data);
    ShowEventPicture();
    imgEventCurrency->Load(PictureUrl("event-currency.png"));
    txtAmount->SetActive(data.Has("amount"));
    Translation::SetText(txtAmount, "x " + data["amount"].Text());
}

} // namespace velmora
