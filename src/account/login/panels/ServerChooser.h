#pragma once

#include <string>
#include <vector>

#include "account/sign_in/SignInMethod.h"
#include "base/Json.h"
#include "engine/scene/Component.h"

namespace velmora {

class ChooseServerRow;
class Login;
class LoginPanels;
class SignIn;

/// Finds the server to sign in on. One user name can exist on several, and then the player chooses.
class ServerChooser : public Component {
public:
    void FindServersOf(const UserAndPassword& user);
    /// Takes the list of the servers that know the user.
    void OnChooseServerDone(const Json& answer, const UserAndPassword& user);

private:
    void Offer(const std::vector<std::string>& servers, const UserAndPassword& user);
    void OnChooseServerSelect(const std::string& server, const UserAndPassword& user);
    void SwitchAndSignIn(const std::string& server, const UserAndPassword& user);

    PIECE(Login, login);
    PIECE(SignIn, signIn);
    PIECE(LoginPanels, loginPanels);
    PIECE(ChooseServerRow, objServerRow);
    PIECE(Node, scrollContentChooseServer);
};

} // namespace velmora
