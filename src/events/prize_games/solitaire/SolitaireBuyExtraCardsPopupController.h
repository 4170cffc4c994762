#pragma once

#include <vector>

#include "engine/ui/controls/Button.h"
#include "events/prize_games/solitaire/SolitaireData.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceBubbles.h"

namespace velmora {

/// The popup that sells packs of cards for an empty closed deck, as the kit's row of price bubbles.
class SolitaireBuyExtraCardsPopupController : public Component {
public:
    void PopulateData(std::vector<SolitaireBuyExtraCardsBubbleData> offered);
    void Show() { popupController->Show(); }
    void Hide() { popupController->Hide(); }
    /// The pack that she has chosen, if any.
    const SolitaireBuyExtraCardsBubbleData* Selected() const;

    PIECE(Button, btnBuy);
    PIECE(PriceBubbles, packRow);

private:
    void OnCreate() override;

    PIECE(PopupController, popupController);
    std::vector<SolitaireBuyExtraCardsBubbleData> packs;
};

} // namespace velmora
