#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/slot_machine/SlotMachineData.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceBubbles.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

class EventSlotMachine;

/// The popup that sells the slot machine's jokers, doubled coins and extra rows, in packets.
class EventSlotMachineBuyPopupController : public Component {
public:
    enum Type { Jokers = 1, Multiplier = 2, TopRow = 3, BottomRow = 4 };

    /// Shows the popup at once and asks for its packets.
    void Open(int type);
    void OnBuyClick();
    int CurrentType() const { return currentType; }

    Ref<EventSlotMachine> mainEventController;

private:
    void OnCreate() override;
    void OnBuyPopupShow();
    void OnBuyPopupHide();
    void OnPackets(const Json& answer, int type);
    void ShowPackets(const std::vector<BuyBubbleData>& packets, bool isJokers);
    /// The words under a packet of time: its hours, or the rest of the event.
    static std::string_view UnitTagOf(const std::string& amount);
    void SendPurchase();
    void OnPurchaseDone(const Json& answer);

    PIECE(PopupController, popupController);
    PIECE(Label, txtTitle);
    PIECE(Node, titleDoubleCoin);
    PIECE(PriceBubbles, packRow);
    PIECE(Node, loadingCircle);
    PIECE(Node, containerBuyBubbles);
    PIECE(Button, btnBuy);
    PIECE(Node, buyButtonLoadingCircle);

    PROPERTY(SpritePtr, jokerIcon, {});
    PROPERTY(SpritePtr, timerIcon, {});

    int currentType = 0;
    Price price;
    /// From 1; 0 for none.
    int selectedBubble = 0;
    SpendingPrompt spendingPrompt;
    TapGuard isBuying;
    Lifetime packetsAnswer;
};

} // namespace velmora
