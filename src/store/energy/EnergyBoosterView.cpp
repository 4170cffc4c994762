#include "store/energy/EnergyBoosterView.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"

namespace velmora {

REGISTER_COMPONENT(EnergyBoosterView);

void EnergyBoosterView::OnCreate() {
    btnBuy->onClick.Connect(this, &EnergyBoosterView::FillEnergy);
}

void EnergyBoosterView::Populate(const Energy& data) {
    currentData = data;
    const bool isFull = data.amount < 1;
    const bool isFree = data.isFreeRefill && !isFull;
    Translation::SetText(txtDescription, isFull ? Translate("hud_vip_full_" + data.name + "_energy")
                                                : Translate("hud_vip_" + data.name + "_energy_refill", data.amount));
    txtPrice->SetText(isFree ? Translate("fashion_seasons_free") : Utilities::FormatNumbers(data.price, true));
    txtBuyConfirmBtn->SetTextTag(isFree ? "fashion_seasons_free" : "Global_Buy");
    canvasGroupRefillEnergy->SetAlpha(isFull ? alphaWhenFull : 1);
    button->SetInteractable(!isFull && !isButtonClicked);
    if (isFull) ToggleActionButtons(false);
}

void EnergyBoosterView::FillEnergy() {
    // A free refill takes no diamonds, so lacking them must not stop it.
    if (isButtonClicked || !GUIManager::instance->ValidateSpendingDiamonds(currentData.Cost())) return;
    // The shell owns the answer: the header must follow even when the panel has closed meanwhile.
    const auto onAnswer = [view = Ref(this)](const Json& answer) {
        view ? view->FillEnergyDone(answer) : GUIManager::instance->UpdatePlayerResources();
    };
    WebCom::instance->Request(GUIManager::instance, "vipshop/fill/energy", {{"energyType", currentData.Type()}},
                              onAnswer,
                              {.holding = isButtonClicked, .onEnd = {this, [this] { Populate(currentData); }}});
    AnalyticsManager::LogVipShopPurchase("FillEnergy", currentData.id);
    ToggleActionButtons(false);
    button->SetInteractable(false);
}

void EnergyBoosterView::FillEnergyDone(const Json& answer) {
    // A refused or unreadable answer keeps the offer as it was: showing the energy as full would be untrue, and the
    // refill could not be tried again before the panel reopened.
    if (ShowRefusal(answer)) return;
    const AdReward& energy = AdReward::Of(currentData.RewardKind());
    energy.Credit(currentData.amount);
    // The header is redrawn from her balances, which would otherwise still hold the diamonds that she has paid.
    PlayerData.diamonds -= currentData.Cost();
    const Action redrawHeader{GUIManager::instance, [] { GUIManager::instance->PopulateHud(); }};
    if (!energy.Fly(imgReward->WorldPosition(), currentData.amount, redrawHeader)) redrawHeader();
    ResetView();
}

void EnergyBoosterView::ResetView() {
    currentData.amount = currentData.price = 0;
    Populate(currentData);
}

} // namespace velmora
