/*
 * Serves two layouts: Open fills dealView itself on a panel, while Populate adds a child made from
 * it for each deal.
 */
#include "store/sales/limited/LimitedDealsController.h"

#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(LimitedDealsController);

Ref<LimitedDealsController> LimitedDealsController::Instance() {
    return SingleView(instance, "Prefabs/Panels/LimitedSale", GUIManager::instance->panelContainer);
}

void LimitedDealsController::Open(const DealData& deal, int secondsLeft) {
    panelController->Open();
    dealView->Populate(deal, {panelController, &PanelController::Close});
    // Comes after Populate, which starts the timer from the deal's own time and stores the action
    // that this restart uses.
    dealView->SetSecondsLeft(secondsLeft);
}

void LimitedDealsController::Populate(const std::vector<DealData>& deals, const Action& onDealGone) {
    rectDealsContainer->DestroyChildren();
    SetActive(!deals.empty());
    for (const DealData& deal : deals) Utilities::AddChild(rectDealsContainer, dealView)->Populate(deal, onDealGone);
}

} // namespace velmora
