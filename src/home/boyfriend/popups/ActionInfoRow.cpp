/*
 * Fills a row's two texts from the record of the named action. The caller picks the reward by
 * member pointer, so the same row serves happiness and gifts.
 */
#include "home/boyfriend/popups/ActionInfoRow.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(ActionInfoRow);

void ActionInfoRow::Show(const BoyfriendActionMap& actions, const std::string& name,
                         int BoyfriendActionData::* reward) {
    if (!actions.contains(name)) {
        // Clears what an earlier call may have left in the row.
        txtActionRewardAmount->SetText("");
        txtActionCooldown->SetText("");
        return;
    }
    const BoyfriendActionData& action = actions.at(name);
    Translation::SetText(txtActionRewardAmount, Translate("boyfriend_info_action_reward", action.*reward));
    // A limit of 0, the record's default, reads as unlimited.
    Translation::SetText(txtActionCooldown, action.HourLimit < 1
                                                ? Translate("boyfriend_info_action_cooldown_unlimited")
                                                : Translate("boyfriend_info_action_cooldown", action.HourLimit));
}

} // namespace velmora
