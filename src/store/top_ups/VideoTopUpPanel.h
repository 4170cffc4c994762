#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "store/top_ups/TopUpChoice.h"
#include "store/videos/VideoOffer.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Base of the not-enough panels that offer a video of the missing resource, and hand over what it paid.
class VideoTopUpPanel : public Component {
protected:
    /// An override calls this one.
    void OnCreate() override;

    void ShowOffers();
    /// For a video whose reward the server has granted.
    void ShowClaim();
    void LogChoice(TopUpChoice choice) const;

    PIECE(PopupController, popupController);
    PROPERTY(AdRewardsType, adRewardsType, AdRewardsType::dollars);
    /// While it is up, the panel's buttons do nothing.
    TapGuard isButtonClicked;

private:
    void OnWatchAddClick();
    void OnAdFinish(bool success);
    void OnNoThanksClick();
    void OnClaimAdReward();

    PIECE(Button, btnClose);
    PIECE(Node, goOffer);
    PIECE(Node, goOffers);
    PIECE(VideoOffer, videoOffer);
    PIECE(Button, btnNoThanks);
    PIECE(Node, goClaimReward);
    PIECE(Image, imgClaim);
    PIECE(Label, txtClaim);
    PIECE(Button, btnClaim);
};

} // namespace velmora
