/*
 * Declares the popup that presents one special offer at a time, opened either by a
 * SpecialOfferRequest or by a direct call of Show. Show sets the offer's id, while its type and
 * cost come later with the server's answer.
 */
#pragma once

#include <string>

#include "core/net/TapGuard.h"
#include "store/offers/SpecialOfferBoughtPopup.h"

namespace velmora {

class PictureView;
class Slider;
class Timer;

/// Presents an offer that runs for a limited time, and that is either bought or won by spending diamonds.
class SpecialOfferPopupController : public Component, public Receiver<SpecialOfferRequest> {
public:
    static inline Ref<SpecialOfferPopupController> instance;

    void Receive(const SpecialOfferRequest& request) override { Show(request.specialOfferId); }
    void Show(const std::string& offerId);
    void Hide();
    void BuySpecialOffer();

private:
    void OnCreate() override;

    void GetSpecialOfferRequirements();
    void OnRequirements(const Json& answer);
    void OnBuyDone(const Json& answer, const std::string& offerId, int type);
    void OnClickGetButton();

    void OpenMainView() { ShowView(false); }
    void OpenRewardsView() { ShowView(true); }
    void ShowView(bool isRewards);

    PIECE(PopupController, popupController);
    PIECE(Button, btnClose);
    PIECE(Node, outfitView);
    PIECE(Node, rewardsView);
    PIECE(Button, outfitButton);
    PIECE(Button, rewardsButton);
    PIECE(PictureView, offerPromoImage);
    PIECE(SpecialOfferRewards, rewards);
    PIECE(Timer, txtTimer);
    PIECE(Label, txtDescription);
    PIECE(Node, goSliderPlaceholder);
    PIECE(Slider, slider);
    PIECE(Label, txtProgress);
    PIECE(Label, txtPrice);
    PIECE(Button, goBtnGet);
    PIECE(Button, goBtnGetItems);
    PIECE(Node, loadingCircle);

    std::string specialOfferId;
    // Decides which button OnRequirements shows, and goes along with a purchase so that the bought
    // popup can choose its title.
    int specialOfferType = kSpendingGoalOffer;
    /// In diamonds.
    float cost = 0;
    // The request for the terms is tied to this and not to the popup itself; it is renewed before
    // each new request.
    Lifetime requirements;
    // Handed to the purchase request to hold; while it is set, BuySpecialOffer ignores further
    // taps.
    TapGuard isButtonClicked;
};

} // namespace velmora
