#pragma once

#include "core/state/records/Resource.h"
#include "shell/panels/Receiver.h"
#include "store/videos/VideoOffer.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// Offers a player who is short of a currency a video that pays it, or the way to the VIP shop.
class NotEnoughCurrencyPanel : public Component, public Receiver<NotEnoughRequest> {
public:
    void Receive(const NotEnoughRequest& request) override;
    /// Opens the panel only to hand over the reward of a video that was watched elsewhere.
    void ClaimReward();

private:
    void OnCreate() override;
    void OnWatchAddClick();
    void OnAdFinish(bool success);
    void OnGoToVipClick();
    void OnNoThanksClick();
    void OnClaimAdReward();
    void ShowClaim();
    bool IsForDollars() const { return currency == Resource::Dollars; }
    AdRewardsType VideoKind() const { return IsForDollars() ? AdRewardsType::dollars : AdRewardsType::diamonds; }
    void LogChoice(int action) const;

    PIECE(PopupController, popupController);
    PIECE(Label, txtTitle);
    PIECE(Node, goOffers);
    PIECE(VideoOffer, videoOffer);
    PIECE(Button, btnGoToVip);
    PIECE(Button, btnNoThanks);
    PIECE(Button, btnClose);
    PIECE(Node, goClaimReward);
    PIECE(Label, txtClaim);
    PIECE(Node, imgReward);
    PIECE(Button, btnClaim);
    PROPERTY(Resource, currency, Resource::Dollars);
};

} // namespace velmora
