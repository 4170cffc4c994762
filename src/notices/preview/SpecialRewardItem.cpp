/*
 * Keeps the reward in data and fills the thumbnail from it; the button responds only to the type
 * "furnitures", and type and color together choose the corner.
 */
#include "notices/preview/SpecialRewardItem.h"

#include "core/text/GameColors.h"

namespace velmora {

REGISTER_COMPONENT(SpecialRewardItem);

void SpecialRewardItem::PopulateData(SpecialRewardData reward) {
    data = std::move(reward);
    button->SetInteractable(data.type == "furnitures");
    itemThumbView->Load(data.thumbUrl);
    itemThumbView->UpdateFashionPoints(data.fashionPoints);
    itemThumbView->ApplyItemColorCorner(GameColors::GetAt(data.type, data.color));
}

} // namespace velmora
