#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Login;
class ServerChooser;
class SignIn;

/// Signs in with a Facebook account: gets an access token, keeps it fresh and sends it to the game's server.
class SocialLoginManager : public Component {
public:
    void Init();
    /// Always shows the service's dialogue, and then looks for the player on every server.
    void OnClickFacebookButton();
    /// Signs in on the current server, without a dialogue when a token is at hand.
    void FacebookLogin();
    /// Another sign-in hands over: a dialogue still open is overtaken, and its result does nothing and tells nothing.
    void DropDialogue() { dialogue.Renew(); }

private:
    bool UseSavedToken();
    void AskForToken(Action onToken);
    void LoginWithFbRequest();
    void FindServers();

    PIECE(Login, login);
    PIECE(SignIn, signIn);
    PIECE(ServerChooser, chooseServerPanel);

    /// Owns the result of the open dialogue.
    Lifetime dialogue;
};

} // namespace velmora
