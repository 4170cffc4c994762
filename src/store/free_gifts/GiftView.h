#pragma once

#include "core/state/records/AdRewardsType.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// One free gift, which is paid for by watching a video and then cools down.
class GiftView : public Component {
public:
    static constexpr float DisabledViewOpacity = 0.7f;
    static constexpr float FullViewOpacity = 1;

    /// A gift of that kind has been earned, so its cool-down has changed.
    static inline Signal<AdRewardsType> onGiftWatched;

    void Refresh();

    /// It has been ready at some time.
    bool isAdReadyToWatch = false;

private:
    void OnCreate() override;
    void RefreshView();
    void UpdateAdTimerState();
    Routine WaitForAdToLoad();
    void SetWatchable(bool isWatchable);

    void OnWatchAdClick();
    void OnAdFinish(bool success);
    void ShowReward();

    PIECE(Label, txtRewardAmount);
    PIECE(Node, goCooldownContainer);
    PIECE(Timer, txtCooldownTimer);
    PIECE(Button, btnWatchAd);
    PIECE(Group, canvasGroup);
    PROPERTY(AdRewardsType, rewardType, AdRewardsType::diamonds);
    /// What is reported when its video is started.
    PROPERTY(std::string, analyticsEvent, "");
    int rewardAmount = 0;
};

} // namespace velmora
