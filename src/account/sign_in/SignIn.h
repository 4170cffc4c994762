#pragma once

#include "account/sign_in/SignInMethod.h"
#include "base/Json.h"
#include "core/net/PostFields.h"
#include "engine/scene/Component.h"

namespace velmora {

class HandOver;
class Login;
class LoginForm;
class LoginTabs;
class SocialLoginManager;

/// Asks the server to let the player in, and acts on its answer.
class SignIn : public Component {
public:
    /// False when the device remembers no account.
    bool TryStoredAccount();
    /// Without `hidePanels` the screen stays as it is meanwhile.
    void LoginRequest(const UserAndPassword& user, bool hidePanels = true);
    void OnLoginLastAccountClick();
    /// For a platform whose Apple sign-in delivers an identity token; the desktop has none.
    void LoginWithAppleIdentityToken(const std::string& identityToken, const Json& additionalData);

    /// Sends any of the routes that give the sign-in answer.
    void Send(const std::string& route, PostFields fields, const SignInMethod& method);

private:
    void LoginWithPerishableToken(const std::string& token);
    void LoginWithApple(const SignInMethod& method);
    void Authenticate(const SignInMethod& method);

    void OnLoginRequestDone(const Json& answer, const SignInMethod& method);
    void OnAccepted(const Json& answer, SignInMethod method);
    void OnRefused(SignInKind kind);
    void OnUnreadable();
    void OfferToStartOver();

    PIECE(Login, login);
    PIECE(LoginTabs, loginTabs);
    PIECE(LoginForm, loginPanel);
    PIECE(SocialLoginManager, socialLoginManager);
    PIECE(HandOver, handOver);
};

} // namespace velmora
