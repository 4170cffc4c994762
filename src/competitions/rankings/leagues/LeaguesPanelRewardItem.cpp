/*
 * Shows one reward range as a place text such as "4-10", an amount and a single currency icon.
 */
#include "competitions/rankings/leagues/LeaguesPanelRewardItem.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(LeaguesPanelRewardItem);

void LeaguesPanelRewardItem::PopulateReward(const LeagueRewardData& rewardData) {
    if (txtPlace) txtPlace->SetText(std::to_string(rewardData.minRank) + "-" + std::to_string(rewardData.maxRank));
    // Icons are cleared before the empty check, so a range without rewards does not keep the icon
    // of the one shown before.
    goDollarsIcon->SetActive(false);
    goEmeraldsIcon->SetActive(false);
    goDiamondsIcon->SetActive(false);
    if (rewardData.rewards.empty()) return;
    const auto& [resource, amount] = rewardData.rewards.front();
    goDiamondsIcon->SetActive(resource == Resource::Diamonds);
    goEmeraldsIcon->SetActive(resource == Resource::Emeralds);
    goDollarsIcon->SetActive(resource == Resource::Dollars);
    txtRewardAmount->SetText(Utilities::FormatNumbers(amount, true));
}

} // namespace velmora
