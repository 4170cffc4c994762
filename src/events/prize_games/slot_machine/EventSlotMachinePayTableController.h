#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/slot_machine/EventSlotMachinePayTableItemView.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {

/// The pay table popup: what each symbol pays, and until when coins are doubled.
class EventSlotMachinePayTableController : public Component {
public:
    void ShowPayTable();

private:
    void OnPayTable(const Json& answer);

    PIECE(PopupController, popupController);
    PIECES(EventSlotMachinePayTableItemView, payTableViews);
    PIECE(Node, containerSrollItems);
    PIECE(Node, loadingCircle);
    PIECE(Button, btnActivateMultiplyer);
    PIECE(Node, objTimer);
    PIECE(Label, txtTimerCountDown);
    PROPERTY(SpritePtr, heartIcon, {});
    PROPERTY(SpritePtr, coinIcon, {});
    Lifetime answers;
};

} // namespace velmora
