#include "account/login/panels/LoginForm.h"

#include "account/forms/FieldErrors.h"
#include "account/login/panels/LoginPanels.h"
#include "account/login/panels/ServerChooser.h"
#include "account/sign_in/SignIn.h"
#include "account/sign_in/StoredAccount.h"
#include "account/sign_in/social/SocialLoginManager.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

REGISTER_COMPONENT(LoginForm);

void LoginForm::OnCreate() {
    InputUsername->onValueChanged.Connect(invalidUsername, &InvalidActionEffect::ClearPersistingChanges);
    InputPassword->onValueChanged.Connect(invalidPassword, &InvalidActionEffect::ClearPersistingChanges);
    InputUsername->onSubmit.Connect(InputPassword, &InputField::Focus);
    InputPassword->onSubmit.Connect(this, &LoginForm::OnLoginClick);

    btnLogin->onClick.Connect(this, &LoginForm::OnLoginClick);
    btnForgotPassword->onClick.Connect(this, [this] { loginPanels->Show(forgotPasswordPanel); });
    btnLinkAccount->onClick.Connect(this, [this] { loginPanels->Show(linkAccountPanel); });
    btnFacebook->onClick.Connect(socialLoginManager, &SocialLoginManager::OnClickFacebookButton);
    goLoginLastAccBtn->onClick.Connect(signIn, &SignIn::OnLoginLastAccountClick);
}

void LoginForm::OnEnable() {
    goLoginLastAccBtn->SetActive(StoredAccount::LastGuest().has_value());
}

void LoginForm::OnLoginClick() {
    const UserAndPassword typed{InputUsername->Text(), InputPassword->Text()};
    if (typed.username.empty()) invalidUsername->Play(Translate("Login_Validation_EmptyUser"));
    if (typed.password.empty()) invalidPassword->Play(Translate("Login_Validation_EmptyPass"));
    if (!typed.username.empty() && !typed.password.empty()) chooseServerPanel->FindServersOf(typed);
}

void LoginForm::ShowWrongCredentials() {
    invalidUsername->Play(Translate("invalid_username_or_password"));
    invalidPassword->Play(Translate("invalid_username_or_password"));
}

void LoginForm::HandleError(const Json& message) {
    if (!message.IsObject()) return GUIManager::instance->ShowErrorPopup(message.Text());
    for (const auto& [field, text] : ParseErrors(message)) {
        if (field == "username") {
            invalidUsername->Play(text);
        } else if (field == "password") {
            invalidPassword->Play(text);
        } else {
            GUIManager::instance->ShowNotification(text);
        }
    }
}

} // namespace velmora
