#pragma once

#include "core/state/Deadline.h"
#include "core/state/records/AdRewardsType.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"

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
    void OnFrame() override;
    void OnDisable() override { countDown.reset(); }
    void OnWatchAdClick();
    void OnAdFinish(AdRewardsType watched, bool success);

    PIECE(Button, btnWatchAd);
    PIECE(Label, txtAdInfo);
    PIECE(Image, imgAdRewardIcon);
    PIECE(Node, objAdActive);
    PIECE(Node, objAdInactive);
    AdRewardsType rewardType = AdRewardsType::diamonds;
    std::optional<Deadline> countDown;
};

} // namespace velmora
