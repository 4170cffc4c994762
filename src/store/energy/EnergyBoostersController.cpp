/*
 * Loads the energy offers each time the panel opens and deals them out to four cards, a refill and
 * a larger maximum for each energy. Buying a larger maximum loads them all again. The cards share
 * one selection, which a click on the background clears.
 */
#include "store/energy/EnergyBoostersController.h"

#include "core/net/WebCom.h"

namespace velmora {

REGISTER_COMPONENT(EnergyBoostersController);

void EnergyBoostersController::OnCreate() {
    btnBackground->onClick.Connect(this, [this] { selection.Clear(); });
    for (const Ref<OfferCard> card : goEnergyBoostersContainer->GetAllInChildren<OfferCard>(Search::All)) {
        card->button->onClick.Connect(this, [this, card] { selection.Select(card); });
    }
    // Only the maximum cards ask for new data; a refill card redraws itself after its purchase.
    maxArenaEnergy->onBought.Connect(this, &EnergyBoostersController::GetEnergyData);
    maxPageantEnergy->onBought.Connect(this, &EnergyBoostersController::GetEnergyData);
}

void EnergyBoostersController::Open() {
    PanelController::Open();
    GetEnergyData();
}

void EnergyBoostersController::GetEnergyData() {
    WebCom::instance->Request(this, "vipshop/get/energydata", {}, &EnergyBoostersController::GetEnergyDataDone,
                              {.onEnd = {this, [this] { goLoadingCircle->SetActive(false); }}});
}

void EnergyBoostersController::GetEnergyDataDone(const Json& answer) {
    // Without refill data the answer is shown as a message, and neither the cards nor their
    // container change.
    if (!answer.Has("refill_energy_info")) return ShowMessage(answer);
    // A key other than the pageant's goes to the arena's card, here and in the loop below.
    for (const auto& [key, record] : answer["refill_energy_info"].Members()) {
        (key == kPageantEnergyKey ? refillPageantEnergy : refillArenaEnergy)->Populate(Energy::Parse(key, record));
    }
    for (const auto& [key, record] : answer.At("max_energy_packs").Members()) {
        (key == kPageantEnergyKey ? maxPageantEnergy : maxArenaEnergy)->Populate(EnergyMax::Parse(key, record));
    }
    // Shown after the cards are filled, so that the container does not appear with empty ones.
    goEnergyBoostersContainer->SetActive(true);
}

} // namespace velmora
