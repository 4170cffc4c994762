/*
 * Draws one gift from its flags, where claimed wins over reached in the choice of picture, and
 * keeps a copy of the gift for the tap handler.
 */
#include "store/vip_gifts/VipGiftView.h"

namespace velmora {

REGISTER_COMPONENT(VipGiftView);

void VipGiftView::Show(const VipGiftData& shown) {
    gift = shown;
    button->SetInteractable(true);
    txtCurrencyAmount->SetText(std::to_string(gift.diamondsThreshold));
    imgGift->SetSprite(gift.isClaimed ? giftClaimed : gift.isReached ? giftUnclaimed : giftLocked);
    goGiftGlowCheckmark->SetActive(gift.isClaimed);
    goGiftReadyParticles->SetActive(gift.IsClaimable());
    pulseReadyToClaim->SetPulsing(gift.IsClaimable());
}

} // namespace velmora
