/*
 * Shows a fiancé's or husband's bonus to all stats, and how long the couple has been together in
 * one rounded unit.
 */
#include "home/boyfriend/views/FianceInfo.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(FianceInfo);

void FianceInfo::Show(const BoyfriendData& fiance) {
    SetActive(true);
    Translation::SetText(txtPopularityBonus, Translate("Boyfriend_percentToAllStats", fiance.EngagementBonus));
    UpdateTime(fiance);
}

void FianceInfo::UpdateTime(const BoyfriendData& fiance) {
    // Any status but engaged counts as married here, so this view is meant for those two.
    const bool isMarried = fiance.Status != EngagementStatus::IsEngaged;
    const RoundedDuration duration = RoundedDuration::Of(static_cast<double>(fiance.timeSinceEngaged));
    Translation::SetTextByTag(txtDurationLabel, isMarried ? "boyfriend_married" : "boyfriend_engaged");
    txtDurationValue->SetText(std::to_string(duration.count));
    // A count of 1 takes the singular only if that text exists; otherwise the plural tag stays.
    const bool isOne = duration.count == 1 && Translation::Has(duration.SingleUnitTag());
    Translation::SetTextByTag(txtDurationType, isOne ? duration.SingleUnitTag() : duration.unitTag);
}

} // namespace velmora
