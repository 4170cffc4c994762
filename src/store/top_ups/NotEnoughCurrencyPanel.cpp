/*
 * Turns the shared video top-up panel into one for a currency: it opens either on the offers or
 * straight on a claim, and adds a way out to the VIP shop.
 */
#include "store/top_ups/NotEnoughCurrencyPanel.h"

#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(NotEnoughCurrencyPanel);

void NotEnoughCurrencyPanel::OnCreate() {
    VideoTopUpPanel::OnCreate();
    btnGoToVip->onClick.Connect(this, &NotEnoughCurrencyPanel::OnGoToVipClick);
}

void NotEnoughCurrencyPanel::Receive(const NotEnoughRequest&) {
    ShowOffers();
    popupController->Show();
}

void NotEnoughCurrencyPanel::ClaimReward() {
    ShowClaim();
    popupController->Show();
}

// This counts as Paid once she leaves for the shop, whether or not she buys there.
void NotEnoughCurrencyPanel::OnGoToVipClick() {
    LogChoice(TopUpChoice::Paid);
    popupController->HideAndDestroy();
    GUIManager::instance->OnVipShopClick(0, dealCategory);
}

} // namespace velmora
