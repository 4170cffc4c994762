/*
 * Shows the garment's thumbnail and keeps the item, because the tap handler connected at creation
 * reads currentItem when tapped.
 */
#include "notices/rewards/RewardViewItem.h"

#include "notices/preview/ItemsPreviewPopup.h"

namespace velmora {

REGISTER_COMPONENT(RewardViewItem);

void RewardViewItem::OnCreate() {
    button->onClick.Connect(this, [this] { ItemsPreviewPopup::Open({currentItem}); });
}

void RewardViewItem::Set(const WearPtr& item) {
    currentItem = item;
    rawImgThumb->Load(item->thumbUrl);
}

} // namespace velmora
