#pragma once

#include <vector>

#include "store/vip_gifts/DiamondLadder.h"
#include "store/vip_gifts/LoyaltyCardView.h"
#include "ui_kit/timers/ExpiryTimer.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// The ladder of loyalty cards, which are earned by buying diamonds, and the card that the player holds.
class LoyaltyCardsController : public Component {
public:
    void GetLoyaltyCardsDataRequest();

private:
    void OnCreate() override;
    void Request(const std::string& route, void (LoyaltyCardsController::*handler)(const Json&));
    void OnGetLoyaltyCardsDataRequestDone(const Json& answer);
    void OnGetPlayerLoyaltyCardRequestDone(const Json& answer);
    void ShowPlayerCard(const Json& card);

    PIECES(LoyaltyCardView, loyaltyCardViews);
    PIECE(DiamondLadder, diamondLadder);
    PIECE(ExpiryTimer, goCardsTimerContainer);
    PIECE(Label, txtCardType);
    PIECE(TooltipController, loyaltyCardTooltip);
    PIECE(Node, goLoading);
    std::vector<int> thresholds;
};

} // namespace velmora
