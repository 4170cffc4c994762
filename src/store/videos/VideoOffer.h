#pragma once

#include "core/state/records/AdRewardsType.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// A video's reward beside a button that invites to watch it, counts down to it or waits for it to load.
class VideoOffer : public Component {
public:
    /// For a currency or an energy.
    void Show(AdRewardsType rewardType);

    /// The button was tapped, and the video can be watched.
    Signal<> onWatch;

private:
    void OnCreate() override;
    void Refresh();

    PIECE(Image, imgVideoReward);
    PIECE(Label, txtRewardAmount);
    PIECE(Timer, txtTimer);
    PIECE(Button, btnWatchAd);
    AdRewardsType type = AdRewardsType::GenericReward;
};

} // namespace velmora
