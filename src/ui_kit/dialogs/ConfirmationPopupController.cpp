/*
 * Puts a question with two answers, each passed to `Answer`, which lets only the first tap
 * through. `Show` names the buttons and stores both callbacks before `Ask` arms the buttons and
 * brings the popup up.
 */
#include "ui_kit/dialogs/ConfirmationPopupController.h"

namespace velmora {

REGISTER_COMPONENT(ConfirmationPopupController);

void ConfirmationPopupController::OnCreate() {
    btnOk->onClick.Connect(this, &ConfirmationPopupController::OnClickOk);
    btnCancel->onClick.Connect(this, &ConfirmationPopupController::OnClickCancel);
}

void ConfirmationPopupController::Show(const std::string& question, Action okCallback, Action cancelCallback,
                                       std::string_view buttonTypes) {
    if (buttonTypes == "Yes/No") NameButtons("Global_Yes", "Global_No");
    if (buttonTypes == "Ok/Cancel") NameButtons("Global_Ok", "Global_Cancel");
    onOk = std::move(okCallback);
    onCancel = std::move(cancelCallback);
    Ask(question);
}

} // namespace velmora
