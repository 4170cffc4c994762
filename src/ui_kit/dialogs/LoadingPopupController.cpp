/*
 * Sets the title and the loading circle before the popup is shown, so that no stale text appears
 * with it.
 */
#include "ui_kit/dialogs/LoadingPopupController.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(LoadingPopupController);

void LoadingPopupController::Show(const std::string& title, bool showLoadingCircle) {
    Translation::SetText(txtTitle, title);
    goLoadingCircle->SetActive(showLoadingCircle);
    popupController->Show();
}

} // namespace velmora
