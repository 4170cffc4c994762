#pragma once

#include <map>

#include "ui_kit/rewards/RewardsDrawer.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// A zone's rewards: the small ones that gifts win, in the drawer, and its final rewards below them and in the
/// popup that the last gift opens.
class SolitaireRewardsController : public Component {
public:
    void LoadRewards(const Json& finalRewards, const Json& rewards);
    void CollectReward(int id);

    Signal<Ref<EventItemThumbView>> onThumbClick;
    PIECE(RewardsDrawer, rewardsDrawer);

private:
    void OnCreate() override;
    void AddFinalReward(Node& container, const EventItemThumbData& reward);

    PIECE(Node, bottomFinalRewardContainer);
    PIECE(Node, popupFinalRewardContainer);
    PROPERTY(std::string, bottomFinalRewardPrefab, "Kit/Pictures/EventItemThumb");
    std::map<int, Ref<EventItemThumbView>> rewardViews;
};

} // namespace velmora
