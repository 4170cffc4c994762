/*
 * Lets the player choose one of several joker offers and pay for it. ShowOffers fills the bubbles,
 * a tap stores one in selectedBuyJokerBubble and lights it, and PayForChosen charges that bubble's
 * price before it runs the caller's action. Hiding the popup drops the choice, so a payment has to
 * be started while the bubble is still selected.
 */
#include "events/prize_games/fashion_machine/board/FashionMachineBuyJokersWindowController.h"

#include "base/Strings.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

REGISTER_COMPONENT(FashionMachineBuyJokersWindowController);

void FashionMachineBuyJokersWindowController::OnCreate() {
    popupController->onHide.Connect(this, &FashionMachineBuyJokersWindowController::OnHide);
    // Each handler captures its own copy of the Ref, since the loop variable is gone by the time
    // of a tap.
    for (const Ref<BuyJokerBubble>& bubble : buyJokerBubbles)
        bubble->button->onClick.Connect(this, [this, bubble] { OnClickJoker(bubble.Get()); });
}

void FashionMachineBuyJokersWindowController::ShowOffers(int jokerType, const Json& packets) {
    size_t index = 0;
    for (const auto& [amount, offer] : packets.Members()) {
        // Offers beyond the last bubble are dropped.
        if (index >= buyJokerBubbles.size()) break;
        BuyJokerBubble& view = *buyJokerBubbles[index++];
        view.SetJoker(jokerType);
        // The amount is the member's key: {"3": {"price": 40}} gives a bubble with "3x" and 40. A
        // key that is no number becomes 0, which PayForChosen refuses.
        view.SetAmount(ParseInt(amount).value_or(0));
        view.SetPrice(offer.TryGetInt("price"));
    }
}

void FashionMachineBuyJokersWindowController::PayForChosen(Action send) {
    // An amount of 0 is treated like no choice at all, which also covers a bubble that was never
    // filled.
    if (!selectedBuyJokerBubble || selectedBuyJokerBubble->Amount <= 0)
        return GUIManager::instance->ShowNotification(Translate("FashionMachine_BuyJokers_Err"));
    PayOrTopUp({Resource::Emeralds, selectedBuyJokerBubble->bubblePrice}, Tests::Emeralds, std::move(send));
}

void FashionMachineBuyJokersWindowController::TellRefusal(const Json& answer) {
    // Any other message is passed over in silence here.
    if (answer.TryGetString("message") == "wrong amount")
        GUIManager::instance->ShowNotification(Translate("FashionMachine_BuyJokers_Err"));
}

void FashionMachineBuyJokersWindowController::Open() {
    popupController->Show();
}

void FashionMachineBuyJokersWindowController::Close() {
    popupController->Hide();
}

void FashionMachineBuyJokersWindowController::OnClickJoker(BuyJokerBubble* bubble) {
    // The old light goes out first. When the same bubble is tapped twice it is put out and lit
    // again, and so stays chosen.
    if (selectedBuyJokerBubble) selectedBuyJokerBubble->Highlight(false);
    selectedBuyJokerBubble = bubble;
    bubble->Highlight(true);
}

// The chosen bubble also loses its light, so that the window never opens on a bubble lit but not chosen.
void FashionMachineBuyJokersWindowController::OnHide() {
    if (selectedBuyJokerBubble) selectedBuyJokerBubble->Highlight(false);
    selectedBuyJokerBubble = {};
}

} // namespace velmora
