/*
 * Writes one stat's amount, shows a mark by the flag's sign, and keeps the flag for DuelStats'
 * tooltip.
 */
#include "competitions/arena/DuelStatView.h"

namespace velmora {

REGISTER_COMPONENT(DuelStatView);

void DuelStatView::Set(int amount, int flag, bool isBoosted) {
    txtAmount->SetText(std::to_string(amount));
    goIndicatorGreen->SetActive(flag > 0);
    goIndicatorRed->SetActive(flag < 0);
    goBoosterButton->SetActive(isBoosted);
    Flag = flag;
}

} // namespace velmora
