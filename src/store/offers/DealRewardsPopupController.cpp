/*
 * Opens the popup of a deal's rewards: it fills in the title and text, then leaves the rewards and
 * warnings to the popup it is built on.
 */
#include "store/offers/DealRewardsPopupController.h"

#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "ui_kit/panels/SingleView.h"

namespace velmora {

REGISTER_COMPONENT(DealRewardsPopupController);

void DealRewardsPopupController::Open(const Json& data) {
    const Ref popup = SingleView(instance, "Prefabs/Panels/DealRewardsPopup", GUIManager::instance->panelContainer);
    // Moves it behind its siblings in order, so that it is drawn over them.
    popup->node->SetAsLastSibling();
    Translation::SetText(popup->txtTitle, data.TryGetString("title"));
    Translation::SetText(popup->txtDescription, data.TryGetString("text"));
    // The base must be named, because the `Open` defined here hides the inherited one.
    popup->EventGiftOpenedItemsPopup::Open(data["rewards"], data["warning_messages"]);
}

} // namespace velmora
