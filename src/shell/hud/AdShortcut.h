#pragma once

#include "core/state/records/AdRewardsType.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// Offers a video that pays one of the header's resources, or counts down to the next.
class AdShortcut : public Component {
public:
    void Offer(AdRewardsType kind);

    Signal<> onCooldownEnded;
    /// The video is over and its reward has arrived, or there will be none.
    Signal<> onDone;

private:
    void OnCreate() override;
    void OnDisable() override { txtAdInfo->ResetTimer(); }
    void OnWatchAdClick();
    void OnAdFinish(AdRewardsType watched, bool success);

    PIECE(Button, btnWatchAd);
    /// The reward, or the countdown to the next video.
    PIECE(Timer, txtAdInfo);
    PIECE(Image, imgAdRewardIcon);
    PIECE(Node, objAdActive);
    PIECE(Node, objAdInactive);
    AdRewardsType rewardType = AdRewardsType::diamonds;
};

} // namespace velmora
