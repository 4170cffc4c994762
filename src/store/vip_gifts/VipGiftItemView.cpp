#include "store/vip_gifts/VipGiftItemView.h"

namespace velmora {

REGISTER_COMPONENT(VipGiftItemView);

void VipGiftItemView::Set(const VipGiftItem& shown) {
    item = shown;
    txtAmount->SetText("x" + item.amount);
    if (item.HasPicture()) return itemThumbView->Load(item.thumb, ThumbTypes::Consumable);
    // A kind with no picture of its own shows the surprise, not a loading circle that never ends.
    itemThumbView->SetUpConsumableThumb();
    itemThumbView->ShowPicture(item.IsPageantPass() ? PageantPassSprite : surpriseSprite);
}

void VipGiftItemView::SetGlowActive(bool isActive) {
    isActive ? itemThumbView->PlayForwardDefaultBorderEffect() : itemThumbView->PlayReverseDefaultBorderEffect();
}

} // namespace velmora
