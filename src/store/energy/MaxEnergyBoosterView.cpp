/*
 * Shows one pack that raises an energy's maximum, and buys it. A click checks the diamonds and
 * sends the pack's id and energy type; an accepted answer first refreshes the player's resources
 * and then raises onBought, so its listeners run with the new balances.
 */
#include "store/energy/MaxEnergyBoosterView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(MaxEnergyBoosterView);

void MaxEnergyBoosterView::OnCreate() {
    btnBuy->onClick.Connect(this, &MaxEnergyBoosterView::BuyMaxEnergy);
}

void MaxEnergyBoosterView::Populate(const EnergyMax& data) {
    // A copy is kept because the caller passes a temporary, while the purchase needs the id, type
    // and price later.
    currentData = data;
    Translation::SetText(txtDescription, Translate("hud_vip_" + data.name + "_energy_increase", data.packageAmount));
    txtPrice->SetText(Utilities::FormatNumbers(data.price, true));
    // A pack of 5 for 7 days shows "+5" here, and below it 7 with the translated short form for
    // days.
    txtAmount->SetText("+" + Utilities::FormatNumbers(data.packageAmount, true));
    txtIncreaseDuration->SetText(std::to_string(data.daysDuration) + Translate("global_time_days_short"));
    activePeriod->SetSecondsLeft(data.secondsLeft);
}

void MaxEnergyBoosterView::BuyMaxEnergy() {
    if (isButtonClicked || !GUIManager::instance->ValidateSpendingDiamonds(currentData.price)) return;
    WebCom::instance->Request(this, "vipshop/buy/maxenergy",
                              {{"id", currentData.id}, {"energyType", currentData.maxEnergyType}},
                              &MaxEnergyBoosterView::BuyMaxEnergyDone, {.holding = isButtonClicked});
    AnalyticsManager::LogVipShopPurchase("MaxEnergy", currentData.id);
}

void MaxEnergyBoosterView::BuyMaxEnergyDone(const Json& answer) {
    // The action buttons close whatever the answer says. After a refusal the message follows, and
    // onBought stays silent.
    ToggleActionButtons(false);
    if (!IsAccepted(answer)) return NotifyMessage(answer);
    GUIManager::instance->UpdatePlayerResources({this, [this] { onBought(); }});
}

} // namespace velmora
