/*
 * Fills and shows the panel from one record, passing the gift score to the meter and the reached
 * levels to the gift pictures.
 */
#include "home/boyfriend/views/BoyfriendInfo.h"

#include "core/pictures/IconsManager.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(BoyfriendInfo);

void BoyfriendInfo::Show(const BoyfriendData& boyfriend) {
    SetActive(true);
    // The text tag needs the stat's mapped name, whereas the icon is looked up by the name as
    // received.
    Translation::SetTextByTag(txtBoyfriendBonus,
                              "hud_popularity_" + Utilities::MapOldToNewPopularityStatName(boyfriend.BonusType));
    imgBoyfriendBonus->SetSprite(IconsManager::GetIconPopularity(boyfriend.BonusType));
    giftMeter->ShowGifts(boyfriend);
    giftLevels->UpdateGiftImages(boyfriend.GiftProgress);
}

} // namespace velmora
