/*
 * Puts the amount into a translated question and leaves the rest to the inherited `Show`. The
 * toggle is only shown or hidden here, so its value has to be read through the public
 * `toggleDontShowAgain`.
 */
#include "ui_kit/dialogs/DiamondsConfirmationPopupController.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DiamondsConfirmationPopupController);

void DiamondsConfirmationPopupController::ShowDiamondsConfirmation(int amount, Action okCallback, Action cancelCallback,
                                                                   std::string_view buttonTypes,
                                                                   bool isDontShowAgainEnabled) {
    toggleDontShowAgain->SetActive(isDontShowAgainEnabled);
    Show(Translate("spend_diamonds_confirmation", amount), std::move(okCallback), std::move(cancelCallback),
         buttonTypes);
}

} // namespace velmora
