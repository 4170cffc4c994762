/*
 * Requests the player's data, parses each answer into PlayerData and redraws both bars.
 * UpdatePlayerResources and UpdateAllStats both go through RequestPlayerData. The two Validate
 * methods compare a price or an energy cost with what she has; they deduct nothing, and can open a
 * top-up panel when it falls short. Each panel is presented in panelContainer and then logged to
 * analytics.
 */
#include "shell/hud/Balances.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "shell/panels/PanelHost.h"

namespace velmora {

REGISTER_COMPONENT(Balances);

void Balances::PopulateHud(HudCounters counters) {
    Header->Populate(counters);
    Footer->ShowUnlocks();
}

void Balances::UpdatePlayerResources(Action onUpdateAction) {
    RequestPlayerData("player/get/stats", std::move(onUpdateAction));
}

void Balances::UpdateAllStats() {
    // Without a token nobody is signed in, so nothing is asked.
    if (PlayerData.token.empty()) return;
    // These are three separate requests: the bars are redrawn after each usable answer, in
    // whatever order they arrive.
    for (const char* route : {"lady/info/my", "player/data/my", "content/flags"}) RequestPlayerData(route, {});
}

// The login owns the answers, so that they outlast any screen and no one of them reaches the next login.
void Balances::RequestPlayerData(const std::string& route, Action onDone) {
    WebCom::instance->Request(session->login, route, {}, [this, onDone](const Json& answer) {
        // Anything but an object is dropped before it touches PlayerData, and then onDone doesn't
        // run either.
        if (!answer.IsObject()) return;
        PlayerData.Parse(answer);
        PopulateHud();
        // Runs last, so that the callback comes after PlayerData and the bars have been updated.
        onDone();
    });
}

// A price's currency was read once from any of the server's words for it, so "credits" is checked as diamonds and
// the code for emeralds completed with diamonds as the two together, rather than let through as unknown codes.
bool Balances::ValidateSpending(const Price& price) {
    // The range check relies on the order of Resource, from Dollars to BothGems. A currency
    // outside it is logged and passes as affordable.
    if (price.currency < Resource::Dollars || price.currency > Resource::BothGems) {
        Log::Error("GUIManager.ValidateSpendingCurrency() - Unknown currency");
        return true;
    }
    if (price.IsAffordable()) return true;

    // Every accepted currency other than dollars leads to the diamonds panel.
    price.currency == Resource::Dollars ? ShowNotEnoughtDollars(price.Missing())
                                        : ShowNotEnoughtDiamonds(price.Missing());
    return false;
}

bool Balances::ValidateSpendingArenaEnergy(int amount) {
    if (PlayerData.arenaEnergy >= amount) return true;
    // During a tutorial the spending is still refused, but no panel opens.
    if (!Ports::tutorial->Exists()) ShowNotEnoughArenaEnergy(false);
    return false;
}

void Balances::ShowNotEnoughtDollars(int missingDollars) {
    Present("Prefabs/Panels/NotEnough/Dollars", panelContainer, NotEnoughRequest{missingDollars});
    AnalyticsManager::LogGenericEvent("NotEnoughtPopup_Dollars_Show");
}

void Balances::ShowNotEnoughtDiamonds(int missingDiamonds) {
    Present("Prefabs/Panels/NotEnough/Diamonds", panelContainer, NotEnoughRequest{missingDiamonds});
    AnalyticsManager::LogGenericEvent("NotEnoughtPopup_Diamonds_Show");
}

void Balances::ShowNotEnoughEmeralds(int priceDiamonds, Action onPayCallback, Action onCancelCallback,
                                     bool isDontShowAgainEnabled) {
    Present("Prefabs/Panels/NotEnough/Emeralds", panelContainer,
            NotEnoughEmeraldsRequest{priceDiamonds, onPayCallback, onCancelCallback, isDontShowAgainEnabled});
    AnalyticsManager::LogGenericEvent("NotEnoughtPopup_Emeralds_Show");
}

void Balances::ShowNotEnoughArenaEnergy(bool isFreeRefill) {
    Present("Prefabs/Panels/NotEnough/Energy", panelContainer,
            NotEnoughEnergyRequest{AdRewardsType::ArenaEnergy, isFreeRefill});
    AnalyticsManager::LogGenericEvent("NotEnoughtPopup_ArenaEnergy_Show");
}

void Balances::ShowNotEnoughBeautyPageantEnergy() {
    Present("Prefabs/Panels/NotEnough/Energy", panelContainer,
            NotEnoughEnergyRequest{AdRewardsType::BeautyPageantEnergy, false});
    AnalyticsManager::LogGenericEvent("NotEnoughtPopup_BeautyPageantEnergy_Show");
}

} // namespace velmora
