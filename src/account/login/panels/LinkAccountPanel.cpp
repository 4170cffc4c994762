#include "account/login/panels/LinkAccountPanel.h"

#include "account/forms/FieldErrors.h"
#include "account/login/Login.h"
#include "account/sign_in/StoredAccount.h"
#include "core/net/WebCom.h"
#include "core/state/ServerData.h"
#include "ui_kit/effects/InvalidActionEffect.h"

namespace velmora {

REGISTER_COMPONENT(LinkAccountPanel);

void LinkAccountPanel::OnCreate() {
    inputLinkToken->onValueChanged.Connect(invalidLinkToken, &InvalidActionEffect::ClearPersistingChanges);
    inputLinkToken->onSubmit.Connect(this, &LinkAccountPanel::OnLinkAccountClicked);
    btnLink->onClick.Connect(this, &LinkAccountPanel::OnLinkAccountClicked);
}

void LinkAccountPanel::OnLinkAccountClicked() {
    if (isButtonClicked) return;
    WebCom::instance->Request(this, "player/validate_auth_token", {{"auth_token", inputLinkToken->Text()}},
                              &LinkAccountPanel::OnLinkValidateTokenDone, {.holding = isButtonClicked, .busy = true});
}

void LinkAccountPanel::OnLinkValidateTokenDone(const Json& answer) {
    if (!answer.IsObject()) {
        invalidLinkToken->Play("Server error");
    } else if (answer.Has("player_id") && answer.Has("version") && answer.Has("perishable_token")) {
        StoredAccount::Remember({.kind = SignInKind::PerishableToken, .secret = answer["perishable_token"].Text()});
        SignInOn(answer["version"].Text());
    } else if (const std::string error = FirstError(answer["errors"]); !error.empty()) {
        invalidLinkToken->Play(error);
    }
}

void LinkAccountPanel::SignInOn(const std::string& server) {
    if (server == ServerData.version) return login->LoginAccount();
    login->ShowLoading("Selecting server");
    login->GetServerInfo(server);
}

} // namespace velmora
