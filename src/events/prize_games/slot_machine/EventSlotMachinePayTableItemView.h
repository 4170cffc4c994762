#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/graphics/Image.h"
#include "events/prize_games/slot_machine/SlotMachineData.h"

namespace velmora {

/// One symbol's row of the pay table: what three, four and five of it pay.
class EventSlotMachinePayTableItemView : public Component {
public:
    void PopulateData(const PayTableRow& row, const SpritePtr& heartIcon, const SpritePtr& coinIcon);

private:
    PIECES(Image, goCoins);
    PIECES(Label, txtValues);
    PIECES(Label, txtDoubleValues);
    PIECES(Node, imgStrokes);
    PIECES(Label, txtFreeSpins);
};

} // namespace velmora
