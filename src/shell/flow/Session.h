#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace velmora {

/// Sees the player's login and her chat through pauses, quitting and logging out.
class Session : public Component {
public:
    void Logout();
    /// With a lady, at the conversation with her.
    void OpenChat(const std::string& ladyId = {}, const std::string& ladyName = {});
    void EndLogin() { login.Renew(); }

    /// Owns the shell's requests, so that no answer meant for one login reaches the next.
    Lifetime login;

private:
    void OnCreate() override;
    void OnPause() override;
    void OnResume() override;
    void OnQuit() override;
    void SignInAgain();
};

} // namespace velmora
