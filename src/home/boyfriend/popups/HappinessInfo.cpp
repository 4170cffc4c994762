/*
 * Fills the popup from his record and the action map. His engagement decides which two actions the
 * rows explain and which wording the descriptions take.
 */
#include "home/boyfriend/popups/HappinessInfo.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(HappinessInfo);

void HappinessInfo::SetBoyfriendInfo(const BoyfriendData& boyfriend, const BoyfriendActionMap& actions) {
    // The icon is set even for an action that the map lacks; only the row's texts are then empty.
    const auto show = [&](ActionInfoRow& row, const std::string& name, const SpritePtr& icon) {
        row.imgActionIcon->SetSprite(icon);
        row.Show(actions, name, &BoyfriendActionData::RewardHappiness);
    };
    if (boyfriend.IsEngaged()) {
        show(*firstAction, "kiss", IsKissShownAsBag() ? spriteKissBag : spriteKissLips);
        show(*secondAction, "call", spriteCall);
    } else {
        show(*firstAction, "call", spriteCall);
        show(*secondAction, "date", spriteDate);
    }
    meter->ShowHappiness(boyfriend);
    SetDescriptions(boyfriend.Status);
}

void HappinessInfo::SetDescriptions(EngagementStatus status) {
    std::string ending;
    // Below engaged the tags stay bare. An engaged couple reads
    // "boyfriend_info_happiness_description_1_engaged", and a status above that the "_married"
    // one.
    if (status >= EngagementStatus::IsEngaged) ending = status == EngagementStatus::IsEngaged ? "_engaged" : "_married";
    Translation::SetTextByTag(txtMaintainHappinessInfo, "boyfriend_info_happiness_description_1" + ending);
    Translation::SetTextByTag(txtHappinessMeterInfo, "boyfriend_info_happiness_description_2" + ending);
}

} // namespace velmora
