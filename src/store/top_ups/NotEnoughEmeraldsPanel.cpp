/*
 * Shows a request's price in diamonds beside the emeralds the player still owns, and answers
 * through the request's own callbacks. Receive keeps a copy of the request, and the button
 * handlers work from that copy.
 */
#include "store/top_ups/NotEnoughEmeraldsPanel.h"

#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "store/top_ups/TopUpChoice.h"

namespace velmora {

REGISTER_COMPONENT(NotEnoughEmeraldsPanel);

void NotEnoughEmeraldsPanel::OnCreate() {
    btnPay->onClick.Connect(this, &NotEnoughEmeraldsPanel::OnPressPay);
    btnNo->onClick.Connect(this, &NotEnoughEmeraldsPanel::OnPressNo);
    btnClose->onClick.Connect(this, &NotEnoughEmeraldsPanel::OnPressNo);
}

void NotEnoughEmeraldsPanel::Receive(const NotEnoughEmeraldsRequest& request) {
    offer = request;
    txtDiamonds->SetText(Utilities::FormatNumbers(offer.priceDiamonds));
    txtEmeralds->SetText(Utilities::FormatNumbers(PlayerData.emeralds));
    // With 0 emeralds the owned amount is hidden.
    goOwnEmeralds->SetActive(PlayerData.emeralds > 0);
    toggleDontShowAgain->SetActive(offer.isDontShowAgainEnabled);
    popupController->Show();
}

void NotEnoughEmeraldsPanel::OnPressPay() {
    popupController->HideAndDestroy();
    // The panel is already closing when the diamonds are checked. If the check fails, neither
    // callback runs and no choice is logged.
    if (!GUIManager::instance->ValidateSpendingDiamonds(offer.priceDiamonds)) return;
    LogTopUpChoice("Emeralds", TopUpChoice::Paid);
    offer.onPayCallback();
}

void NotEnoughEmeraldsPanel::OnPressNo() {
    popupController->HideAndDestroy();
    LogTopUpChoice("Emeralds", TopUpChoice::Declined);
    offer.onCancelCallback();
}

} // namespace velmora
