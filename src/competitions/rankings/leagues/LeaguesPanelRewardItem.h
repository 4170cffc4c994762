#pragma once

#include "competitions/rankings/records/LeagueData.h"
#include "engine/ui/Label.h"

namespace velmora {

/// What one range of ranks wins: its places and the first of its rewards.
class LeaguesPanelRewardItem : public Component {
public:
    void PopulateReward(const LeagueRewardData& rewardData);

    PIECE(Label, txtRewardAmount);

private:
    OPTIONAL_PIECE(Label, txtPlace);
    PIECE(Node, goDollarsIcon);
    PIECE(Node, goEmeraldsIcon);
    PIECE(Node, goDiamondsIcon);
};

} // namespace velmora
