#pragma once

#include "base/Json.h"
#include "engine/ui/InputField.h"
#include "engine/ui/controls/Button.h"

namespace velmora {

class InvalidActionEffect;
class LoginPanels;
class ServerChooser;
class SignIn;
class SocialLoginManager;

/// Asks for a user name and a password, and leads to the other ways of signing in.
class LoginForm : public Component {
public:
    /// Marks both fields after the server has refused them.
    void ShowWrongCredentials();
    /// Shows a server's "message": a text, or an object of errors by field.
    void HandleError(const Json& message);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLoginClick();

    PIECE(SignIn, signIn);
    PIECE(SocialLoginManager, socialLoginManager);
    PIECE(LoginPanels, loginPanels);
    PIECE(ServerChooser, chooseServerPanel);
    PIECE(Node, forgotPasswordPanel);
    PIECE(Node, linkAccountPanel);

    PIECE(InputField, InputUsername);
    PIECE(InputField, InputPassword);
    PIECE(InvalidActionEffect, invalidUsername);
    PIECE(InvalidActionEffect, invalidPassword);
    PIECE(Button, btnLogin);
    PIECE(Button, btnForgotPassword);
    PIECE(Button, btnLinkAccount);
    PIECE(Button, btnFacebook);
    PIECE(Button, goLoginLastAccBtn);
};

} // namespace velmora
