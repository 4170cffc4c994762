#pragma once

#include <vector>

#include "engine/ui/controls/Slider.h"
#include "engine/ui/scroll/ScrollView.h"
#include "events/prize_games/box/EventBoxClaimRewardView.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The box event's progress rewards beside a slider of what she has found, with the full outfit last.
class EventBoxRewardsPopup : public Component {
public:
    /// The rewards of a data answer, in order; throws on one that is malformed.
    static std::vector<EventBoxClaimReward> ReadRewards(const Json& answer);
    void PopulateData(const std::vector<EventBoxClaimReward>& rewards, int collectedItems);
    void Show();
    void Hide() { popupController->Hide(); }

    Signal<Ref<EventBoxClaimRewardView>> onClaim;
    Signal<Ref<EventItemThumbView>> onThumbClick;
    std::vector<Ref<EventBoxClaimRewardView>> rewardViews;

private:
    void OnCreate() override;
    void SetSlider(const std::vector<int>& requirements, int collectedItems);
    Routine ScrollToActive();

    PIECE(PopupController, popupController);
    PIECE(ScrollView, rewardsScroller);
    PIECE(Node, claimRewardContainer);
    PIECE(EventBoxClaimRewardView, claimRewardPrefab);
    PIECE(Node, rectFullOutfitReward);
    PIECE(Slider, slider);
    PIECE(Label, txtProgress);
    PIECE(Node, rectRewardCell);
    /// Slider units for each reward's step.
    PROPERTY(int, factor, 100);
};

} // namespace velmora
