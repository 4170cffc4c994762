/*
 * Opens a super sale on its own panel and announces its purchase. Open populates before it sets
 * the seconds, because SetSecondsLeft restarts the timer with the action that Populate stores.
 */
#include "store/sales/SuperSaleController.h"

#include "core/ports/NotificationsPort.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(SuperSaleController);

Ref<SuperSaleController> SuperSaleController::Instance() {
    return SingleView(instance, "Prefabs/Panels/SuperSale", GUIManager::instance->panelContainer);
}

void SuperSaleController::Open(const DealData& deal, int secondsLeft) {
    panelController->Open();
    Populate(deal, {panelController, &PanelController::Close});
    SetSecondsLeft(secondsLeft);
}

Action SuperSaleController::Announcement() const {
    // Captures nothing of the panel, which may be closed when this runs.
    const auto announce = [] {
        Ports::notifications->CancelNotificationByType(NotificationType::ExpiringDeal);
        onSuperSaleBought();
    };
    return {Forever(), announce};
}

} // namespace velmora
