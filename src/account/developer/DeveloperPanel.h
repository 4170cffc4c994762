#pragma once

#include <string>

#include "engine/ui/InputField.h"
#include "engine/ui/controls/Dropdown.h"

namespace velmora {

class CreateLady;
class Login;
class SignIn;

/// The login screen's card for developers: another server or API address, test accounts, and the debug panel.
class DeveloperPanel : public Component {
private:
    void OnCreate() override;

    void AddQuickLogins();
    void SetServerTo(const std::string& server);

    PIECE(Login, login);
    PIECE(SignIn, signIn);
    PIECE(CreateLady, createLadyController);
    PIECE(Dropdown, dropdownMoreServers);
    PIECE(InputField, inputApiUrl);
    PIECE(Button, btnChangeApiUrl);
    PIECE(Button, btnDebugMenu);
    PIECE(Node, quickLogins);
    PIECE(Button, quickLoginTemplate);
};

} // namespace velmora
