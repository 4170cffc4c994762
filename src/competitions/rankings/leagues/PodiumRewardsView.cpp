/*
 * Spreads the podium's reward ranges over a flat row of labels, hiding all their parents first so
 * that amounts from an earlier call do not linger.
 */
#include "competitions/rankings/leagues/PodiumRewardsView.h"

#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(PodiumRewardsView);

void PodiumRewardsView::PopulatePodiumRewards(const std::optional<PodiumData>& podiumData) {
    for (Label* amount : podiumRewardAmounts) amount->node->Parent()->SetActive(false);
    if (!podiumData) return;
    static constexpr Resource kKinds[] = {Resource::Diamonds, Resource::Emeralds, Resource::Dollars};
    for (const auto& [index, range] : podiumData->podiumRewards) {
        if (range.minRank < 1 || range.minRank > 3) continue;
        for (int kind = 0; kind < 3; ++kind) {
            // Three labels per place, in kKinds order: emeralds (kind 1) for rank 2 go to label (2
            // - 1) * 3 + 1 = 4.
            const size_t label = size_t((range.minRank - 1) * 3 + kind);
            const int amount = range.AmountOf(kKinds[kind]);
            if (label >= podiumRewardAmounts.size() || amount == 0) continue;
            podiumRewardAmounts[label]->node->Parent()->SetActive(true);
            podiumRewardAmounts[label]->SetText(Utilities::FormatNumbers(amount, kKinds[kind] != Resource::Dollars));
        }
    }
}

} // namespace velmora
