#pragma once

#include "base/Json.h"
#include "events/prize_games/fashion_machine/board/BuyJokerBubble.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The window in which the player chooses an offer of jokers, in the carnival's machine and the party's food machine.
class FashionMachineBuyJokersWindowController : public Component {
public:
    void Open();
    void Close();
    /// Moves the highlight to the tapped offer.
    void OnClickJoker(BuyJokerBubble* bubble);
    /// Fills the offers from {amount: {"price"}}, as far as there are bubbles, each of `jokerType`.
    void ShowOffers(int jokerType, const Json& packets);
    /// Pays for the chosen offer in emeralds and then runs `send`; without one she is told to choose.
    void PayForChosen(Action send);
    /// For a buy answer that is no success: the server's "wrong amount" tells her to choose again.
    static void TellRefusal(const Json& answer);

    Ref<BuyJokerBubble> selectedBuyJokerBubble;
    PIECE(PopupController, popupController);
    PIECE(Button, btnBuy);
    PIECES(BuyJokerBubble, buyJokerBubbles);

private:
    void OnCreate() override;
    void OnHide();
};

} // namespace velmora
