#pragma once

#include "engine/ui/Label.h"
#include "notices/server/events/EventNotice.h"

namespace velmora {

/// The dice event has given the player throws.
class EventDice2GiveThrowInformPopup : public EventNotice {
private:
    void Fill(const Json& data) override;

    PIECE(Label, txtAmount);
    PIECE(PictureView, imgEventCurrency);
};

} // namespace velmora
