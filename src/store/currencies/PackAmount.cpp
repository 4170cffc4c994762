/*
 * Draws a pack's amount, and for a promoted pack also the other colour, the label and the former
 * amount.
 */
#include "store/currencies/PackAmount.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(PackAmount);

void PackAmount::Show(int amount, bool isPromoted) {
    txtPackageAmount->SetText(Utilities::FormatNumbers(amount, true));
    txtPackageAmount->SetColor(isPromoted ? PromoAmountColor : AmountColor);
    // Whole-number division: a promoted 375 shows 187 as its former amount.
    txtOldAmount->SetText(Utilities::FormatNumbers(amount / 2, true));
    txtOldAmount->SetActive(isPromoted);
    goPromoLabel->SetActive(isPromoted);
}

} // namespace velmora
