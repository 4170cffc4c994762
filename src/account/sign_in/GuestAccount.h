#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/TapGuard.h"
#include "engine/scene/Component.h"

namespace velmora {

class Login;
class LoginForm;
class SignIn;

/// Gets a new player an account whose user name and password the server makes up.
class GuestAccount : public Component {
public:
    /// The campaign whose players begin on the partner's server, in that server's language.
    static constexpr char AttributionPartnerSourceId[] = "partner";

    void Create();

private:
    void AddGuest();
    void OnCreateGuestDone(const Json& answer);

    PIECE(Login, login);
    PIECE(SignIn, signIn);
    PIECE(LoginForm, loginPanel);
    std::string source_id;
    TapGuard isCreating;
};

} // namespace velmora
