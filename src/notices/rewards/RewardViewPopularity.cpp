/*
 * Picks the icon by the bonus type and writes the amount after a plus sign, so 5 reads "+5".
 */
#include "notices/rewards/RewardViewPopularity.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(RewardViewPopularity);

void RewardViewPopularity::Set(const RewardDataPopularity& bonus) {
    imgIcon->SetSprite(IconsManager::GetIconPopularity(bonus.type));
    Translation::SetText(txtBonusStatAmount, fmt::format("+{}", bonus.amount));
}

} // namespace velmora
