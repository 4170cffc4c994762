#include "account/login/panels/ForgotPasswordPanel.h"

#include "account/forms/FieldErrors.h"
#include "account/login/panels/LoginPanels.h"
#include "account/sign_in/SignInRequests.h"
#include "core/net/Answers.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

REGISTER_COMPONENT(ForgotPasswordPanel);

void ForgotPasswordPanel::OnCreate() {
    forgotPasswordEmail->onValueChanged.Connect(invalidRecoverEmail, &InvalidActionEffect::ClearPersistingChanges);
    forgotPasswordEmail->onSubmit.Connect(this, &ForgotPasswordPanel::OnClickRetrievePassword);
    btnRetrievePassword->onClick.Connect(this, &ForgotPasswordPanel::OnClickRetrievePassword);
}

void ForgotPasswordPanel::OnClickRetrievePassword() {
    if (isButtonClicked) return;
    const std::string email = forgotPasswordEmail->Text();
    if (email.empty()) return invalidRecoverEmail->Play(Translate("Login_Validation_EmptyEmail"));
    if (!LooksLikeEmail(email)) return invalidRecoverEmail->Play(Translate("Login_Validation_InvalidEmail"));
    SendSignInRequest("player/forgot_password", WithDeviceFields({{"email_forgot", email}}),
                      {this, &ForgotPasswordPanel::RetrievePasswordDone}, {.holding = isButtonClicked, .busy = true});
}

void ForgotPasswordPanel::RetrievePasswordDone(const Json& answer) {
    if (!answer.Has("error") || !answer.Has("message")) {
        return GUIManager::instance->ShowErrorPopup("Something whent wrong.");
    }
    NotifyMessage(answer);
    if (IsFalse(answer["error"])) loginPanels->ShowForm();
}

} // namespace velmora
