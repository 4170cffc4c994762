#pragma once

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

class InvalidActionEffect;
class Login;

/// Ties this device to an account by a token that the player got elsewhere.
class LinkAccountPanel : public Component {
private:
    void OnCreate() override;
    void OnLinkAccountClicked();
    void OnLinkValidateTokenDone(const Json& answer);
    void SignInOn(const std::string& server);

    PIECE(Login, login);
    PIECE(InputField, inputLinkToken);
    PIECE(InvalidActionEffect, invalidLinkToken);
    PIECE(Button, btnLink);
    TapGuard isButtonClicked;
};

} // namespace velmora
