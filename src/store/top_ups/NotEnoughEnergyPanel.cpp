#include "store/top_ups/NotEnoughEnergyPanel.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/AdReward.h"

namespace velmora {

REGISTER_COMPONENT(NotEnoughEnergyPanel);

void NotEnoughEnergyPanel::OnCreate() {
    VideoTopUpPanel::OnCreate();
    btnRefill->onClick.Connect(this, &NotEnoughEnergyPanel::OnRefillClick);
}

void NotEnoughEnergyPanel::Receive(const NotEnoughEnergyRequest& request) {
    adRewardsType = request.energy;
    for (const Ref<Node>& look : IsForPageant() ? pageantLook : arenaLook) look->SetActive(true);
    popupController->Show();
    WebCom::instance->Request(this, "vipshop/get/energydata", {}, &NotEnoughEnergyPanel::OnEnergyData);
}

void NotEnoughEnergyPanel::OnEnergyData(const Json& answer) {
    const std::string key = IsForPageant() ? kPageantEnergyKey : kArenaEnergyKey;
    const Json& record = answer["refill_energy_info"][key];
    if (!record.IsObject()) return ShowMessage(answer);

    energyInfo = Energy::Parse(key, record);
    // Rewards can take her energy past its maximum, where a refill gives nothing: rather than offer to refill 0,
    // the panel says that it is full, as the VIP shop's refill does. The server still answers a tap on the button.
    const bool isFull = energyInfo.amount < 1;
    Translation::SetText(txtDescription,
                         isFull ? Translate("hud_vip_full_" + key + "_energy")
                                : Translate("noresources_energy_" + key + "_description", energyInfo.amount));
    txtRefillPrice->SetText(Utilities::FormatNumbers(energyInfo.Cost()));
    txtRefill->SetTextTag(energyInfo.isFreeRefill ? "fashion_seasons_free" : "noresources_refill_btn");
    goLoadingCircle->SetActive(false);
    ShowOffers();
}

void NotEnoughEnergyPanel::OnRefillClick() {
    GUIManager& shell = *GUIManager::instance;
    // What she must have is what the refill costs now: a free one takes no diamonds, so lacking them would refuse her
    // a refill that the server gives away.
    if (isButtonClicked || !shell.ValidateSpendingDiamonds(energyInfo.Cost())) return;
    if (energyInfo.Cost() < 1 || !ShouldConfirm()) return Refill();
    confirmation = shell.OpenDiamondsConfirmationPopup(energyInfo.price,
                                                       {this, &NotEnoughEnergyPanel::OnRefillConfirmed}, {}, true);
}

void NotEnoughEnergyPanel::OnRefillConfirmed() {
    if (confirmation) ShouldConfirm() = !confirmation->toggleDontShowAgain->IsOn();
    Refill();
}

void NotEnoughEnergyPanel::Refill() {
    goLoadingCircle->SetActive(true);
    const auto onAnswer = [panel = Ref(this)](const Json& answer) {
        panel ? panel->OnRefillDone(answer) : GUIManager::instance->UpdatePlayerResources();
    };
    WebCom::instance->Request(
        GUIManager::instance, "vipshop/fill/energy", {{"energyType", energyInfo.Type()}}, onAnswer,
        {.holding = isButtonClicked, .onEnd = {this, [this] { goLoadingCircle->SetActive(false); }}});
}

void NotEnoughEnergyPanel::OnRefillDone(const Json& answer) {
    if (ShowRefusal(answer)) return;
    const Action refresh{GUIManager::instance, [] { GUIManager::instance->UpdatePlayerResources(); }};
    if (!AdReward::Of(adRewardsType).Fly(node->WorldPosition(), energyInfo.amount, refresh)) refresh();
    popupController->HideAndDestroy();
}

// "Don't ask again" is kept with her data, so that a logout brings the question back for whoever signs in next.
bool& NotEnoughEnergyPanel::ShouldConfirm() const {
    return IsForPageant() ? PlayerData.ShouldShowRefillPageantConfirmation
                          : PlayerData.ShouldShowRefillArenaConfirmation;
}

} // namespace velmora
