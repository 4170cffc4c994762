#pragma once

#include <optional>

#include "competitions/rankings/records/LeagueData.h"
#include "engine/ui/Label.h"

namespace velmora {

/// What the first three places of the podium win, in diamonds, emeralds and dollars.
class PodiumRewardsView : public Component {
public:
    /// Without a podium answer no place is shown.
    void PopulatePodiumRewards(const std::optional<PodiumData>& podiumData);

private:
    /// Diamonds, emeralds and dollars of the first place, then of the second and the third; each in a parent that
    /// shows only when the place has that reward.
    PIECES(Label, podiumRewardAmounts);
};

} // namespace velmora
