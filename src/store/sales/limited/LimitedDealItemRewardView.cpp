/*
 * Fills one reward line with its text and an icon, which is clothesIcon for every type but "Pet".
 */
#include "store/sales/limited/LimitedDealItemRewardView.h"

namespace velmora {

REGISTER_COMPONENT(LimitedDealItemRewardView);

void LimitedDealItemRewardView::PopulateItemReward(const std::string& type, const std::string& description) {
    txtReward->SetText(description);
    imgReward->SetSprite(type == "Pet" ? petIcon : clothesIcon);
}

} // namespace velmora
