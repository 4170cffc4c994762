#pragma once

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

class InvalidActionEffect;
class LoginPanels;

/// Has the server e-mail a new password.
class ForgotPasswordPanel : public Component {
private:
    void OnCreate() override;
    void OnClickRetrievePassword();
    void RetrievePasswordDone(const Json& answer);

    PIECE(LoginPanels, loginPanels);
    PIECE(InputField, forgotPasswordEmail);
    PIECE(InvalidActionEffect, invalidRecoverEmail);
    PIECE(Button, btnRetrievePassword);
    TapGuard isButtonClicked;
};

} // namespace velmora
