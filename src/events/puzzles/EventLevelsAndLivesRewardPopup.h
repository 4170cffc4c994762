#pragma once

#include <deque>

#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// Shows the rewards that a tap has won, one after another, "Prefabs/Events/Puzzles/RewardPopup": each comes once the
/// last has quite gone. When the last has gone and the zone is complete, `onZoneRewardsShown` tells whether the
/// event's final reward follows.
class EventLevelsAndLivesRewardPopup : public Component {
public:
    void Open(std::deque<Ref<EventItemThumbView>> wonRewards, bool levelCompleted, bool showFinalReward);

    Callback<bool> onZoneRewardsShown;

    std::deque<Ref<EventItemThumbView>> rewards;
    bool isLevelCompleted = false;
    bool shouldShowFinalReward = false;

private:
    void OnCreate() override;
    void OnHideStarted();
    void OnHideDone();
    void ShowNext();

    PIECE(PopupController, popupController);
    PIECE(EventItemThumbView, thumbView);
    PIECE(Button, btnOk);
    bool hasHideStarted = false;
};

} // namespace velmora
