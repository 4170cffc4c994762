#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/CellView.h"
#include "party/running/records/PartyGuestData.h"
#include "ui_kit/controls/Checkbox.h"
#include "ui_kit/indicators/LadyConnectionStatus.h"

namespace velmora {

/// A guest in the party room's list of guests: her name and level, whether she is online, and a tick while she stands
/// in the room. A guest without a figure has no tick, since she cannot be put in the room.
class RoomGuestCell : public CellView {
public:
    void Populate(const PartyGuestData& guest, bool isShown);

    PIECE(Checkbox, checkBoxAddHideGuest);

private:
    PIECE(LadyConnectionStatus, goOnlineDot);
    PIECE(Label, txtGuestName);
};

} // namespace velmora
