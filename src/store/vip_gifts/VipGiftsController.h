/*
 * Declares the tab that owns the gift views, their ladder, the reset timer and the claim popup,
 * and that holds the loyalty cards as a separate controller.
 */
#pragma once

#include <string>

#include "store/vip_gifts/LoyaltyCardsController.h"
#include "store/vip_gifts/VipGiftView.h"
#include "store/vip_gifts/VipGiftsClaimGiftPopup.h"

namespace velmora {

/// The VIP shop's second tab: the gifts that spending diamonds wins, above the loyalty cards.
class VipGiftsController : public Component {
public:
    // Called on entering the tab. It sends the gift request and starts the cards' own chain, and
    // neither waits for the other.
    void Populate();

    /// `StaticData.hasUnclaimedVipGift` is up to date.
    Signal<> onGiftsLoaded;

private:
    void OnCreate() override;
    void GetVipGiftsRequest();
    void OnGetVipGiftsRequestDone(const Json& answer);
    void OnGiftPress(const VipGiftData& gift);
    // The level tells the server which gift is meant; the points are kept back for the animation.
    void ClaimGiftRequest(const std::string& level, int fashionPoints);
    void OnClaimGiftRequestDone(const Json& answer, int fashionPoints);
    RequestSettings BehindOverlay();
    void ShowInfoPopup(std::string_view titleTag, std::string_view descriptionTag);

    // Matched to the answer's rewards by position, so their order is the ladder's order.
    PIECES(VipGiftView, vipGiftViews);
    PIECE(DiamondLadder, giftsLadder);
    PIECE(ExpiryTimer, giftResetTimer);
    PIECE(Node, goLoading);
    PIECE(VipGiftsClaimGiftPopup, vipGiftsClaimGiftPopup);
    PIECE(LoyaltyCardsController, loyaltyCardsController);

    PIECE(Button, btnVipGiftInfo);
    PIECE(Button, btnLoyaltyCardInfo);
    PIECE(PopupController, infoPopupController);
    PIECE(Label, txtTitleInfoPopup);
    PIECE(Label, txtDescriptionInfoPopup);
};

} // namespace velmora
