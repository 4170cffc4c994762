#include "events/prize_games/slot_machine/EventSlotMachinePayTableItemView.h"

namespace velmora {

REGISTER_COMPONENT(EventSlotMachinePayTableItemView);

// The table shows what a row pays as the server lists it; a running multiplier is told by the timer above it.
void EventSlotMachinePayTableItemView::PopulateData(const PayTableRow& row, const SpritePtr& heartIcon,
                                                    const SpritePtr& coinIcon) {
    for (size_t cell = 0; cell < row.size() && cell < goCoins.size(); ++cell) {
        const bool isHeart = row[cell] == "free_spin";
        goCoins[cell]->SetSprite(isHeart ? heartIcon : coinIcon);
        txtFreeSpins[cell]->node->SetActive(false);
        txtValues[cell]->SetText(isHeart ? "1" : row[cell]);
        if (!isHeart) continue;
        imgStrokes[cell]->SetActive(false);
        txtDoubleValues[cell]->node->SetActive(false);
    }
}

} // namespace velmora
