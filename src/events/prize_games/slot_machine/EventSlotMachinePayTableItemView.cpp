#include "events/prize_games/slot_machine/EventSlotMachinePayTableItemView.h"

#include "base/Strings.h"

namespace velmora {

REGISTER_COMPONENT(EventSlotMachinePayTableItemView);

void EventSlotMachinePayTableItemView::PopulateData(const PayTableRow& row, bool isDoubled, const SpritePtr& heartIcon,
                                                    const SpritePtr& coinIcon) {
    for (size_t cell = 0; cell < row.size() && cell < goCoins.size(); ++cell) {
        const bool isHeart = row[cell] == "free_spin";
        goCoins[cell]->SetSprite(isHeart ? heartIcon : coinIcon);
        txtFreeSpins[cell]->node->SetActive(false);
        txtValues[cell]->SetText(isHeart ? "1" : row[cell]);
        const bool showsDouble = isDoubled && !isHeart;
        imgStrokes[cell]->SetActive(showsDouble);
        txtDoubleValues[cell]->node->SetActive(showsDouble);
        if (showsDouble) txtDoubleValues[cell]->SetText(std::to_string(ParseInt(row[cell]).value_or(0) * 2));
    }
}

} // namespace velmora
