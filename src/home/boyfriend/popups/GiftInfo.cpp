/*
 * Fills both rows from one action map, the kiss first and the gift second, each with its gift
 * reward rather than its happiness.
 */
#include "home/boyfriend/popups/GiftInfo.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(GiftInfo);

void GiftInfo::SetBoyfriendInfo(const BoyfriendActionMap& actions) {
    firstAction->imgActionIcon->SetSprite(Translation::isRTL ? spriteKissBag : spriteKissLips);
    firstAction->Show(actions, "kiss", &BoyfriendActionData::RewardGift);
    secondAction->Show(actions, "gift", &BoyfriendActionData::RewardGift);
}

} // namespace velmora
