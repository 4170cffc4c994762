/*
 * Fills a loyalty card from its JSON record and colours it by whether it has been earned.
 * SetCardInfo has to come first, as the discount in the card's name and text is 0 until then.
 */
#include "store/vip_gifts/LoyaltyCardView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(LoyaltyCardView);

void LoyaltyCardView::SetCardInfo(const Json& card) {
    id = card.TryGetInt("id");
    diamonds = card.TryGetInt("credits");
    discount = card.TryGetInt("discount");
    txtCurrencyAmount->SetText(std::to_string(diamonds));
    // DiscountText reads the discount member, so this must follow its assignment above.
    txtCardDiscount->SetText(DiscountText());
    button->SetInteractable(true);
}

// True gives the normal card colour with the checkmark, false the dim one without it.
void LoyaltyCardView::SetClaimable(bool isClaimed) {
    imgCard->SetColor(isClaimed ? colorNormal : colorUnclaimable);
    txtCardDiscount->SetColor(isClaimed ? colorDiscountPercentClaimed : colorDiscountPercentNormal);
    goCardGlowCheckmark->SetActive(isClaimed);
}

std::string LoyaltyCardView::Name() const {
    return Translate(nameTag, discount);
}

} // namespace velmora
