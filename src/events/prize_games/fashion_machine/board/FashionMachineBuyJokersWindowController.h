#pragma once

#include "events/prize_games/fashion_machine/board/BuyJokerBubble.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The window in which the player chooses an offer of jokers.
class FashionMachineBuyJokersWindowController : public Component {
public:
    void Open();
    void Close();
    /// Moves the highlight to the tapped offer.
    void OnClickJoker(BuyJokerBubble* bubble);

    Ref<BuyJokerBubble> selectedBuyJokerBubble;
    PIECE(PopupController, popupController);
    PIECE(Button, btnBuy);

private:
    void OnCreate() override;
    void OnHide();
};

} // namespace velmora
