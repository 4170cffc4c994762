#pragma once

#include "engine/ui/Label.h"
#include "events/puzzles/EventBlocks3Price.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceBubbles.h"

namespace velmora {

/// The buy dialog of the block puzzles, "Prefabs/Events/Puzzles/BuyPopup": the packages of moves, a weapon or lives,
/// of which she picks one. Any game that sells packages by amount can hold one.
class EventLevelsAndLivesBuyExtraPopup : public Component {
public:
    /// False, and nothing opens, for a resource whose prices have not arrived.
    bool Open(ResourceLevelAndLives resource);
    void Hide();
    bool IsShown() const;

    /// Each prices answer replaces them.
    PuzzlePrices data;
    ResourceLevelAndLives selectedResource = ResourceLevelAndLives::None;
    /// The chosen package, of `selectedResource`.
    Callback<ResourceLevelAndLives, EventBlocks3Price> onBuy;

    PIECE(PopupController, popupController);
    PIECE(PriceBubbles, bubbles);

private:
    void OnCreate() override;
    void OnClickBuyExtra();

    PIECE(Button, btnBuy);
    OPTIONAL_PIECE(Label, buyPopupTitle);
    OPTIONAL_PIECE(Node, imageBomb);
    OPTIONAL_PIECE(Node, imageColorBomb);
    OPTIONAL_PIECE(Node, imageHammer);
    OPTIONAL_PIECE(Node, imageLives);
    OPTIONAL_PIECE(Node, imageActions);
};

} // namespace velmora
