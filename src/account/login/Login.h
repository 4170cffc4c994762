#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/RequestSettings.h"
#include "engine/scene/Component.h"

namespace velmora {

class CreateLady;
class GuestAccount;
class Label;
class LoadingScreenController;
class LoginLanguagePicker;
class LoginPanels;
class LoginTabs;
class SignIn;
class SocialLoginManager;
class StartupServices;

/// The scene "Login", where every run begins and every lost login returns: it reaches a game server, then lets the
/// player in or asks who she is.
class Login : public Component {
public:
    /// Points the client at that server (the default one for ""), loads its texts and checks the client's version.
    /// Then `onRequestDone` runs, or else `LoginAccount`.
    void GetServerInfo(const std::string& server, Action onRequestDone = {});

    /// Signs in with what the device remembers, or shows the login tab.
    void LoginAccount();
    /// Makes an account for a player who has none, and signs in to it behind the create-lady view.
    void CreateGuestAccount();

    /// Neither does anything once the hand-over has begun (`IsHandingOver`).
    void ShowLogin();
    void ShowCreateLady();
    /// A sign-in has been accepted and the next scene loads: nothing on this screen may call that off.
    bool IsHandingOver() const;
    /// Puts the loading screen in place of both tabs.
    void ShowLoading(const std::string& info);
    /// The name popup of the create-lady view waits while a guest's account is made.
    void SetNamePopupLoading(bool isLoading);

    /// How often this screen has been created on the device, this time included.
    int SessionCount = 1;
    /// Offers the servers that players never see.
    bool DEV_MODE = false;

    PIECE(LoadingScreenController, loadingScreen);

private:
    void OnCreate() override;
    void OnStarted() override;

    void Config();
    bool IsFirstRun() const { return SessionCount == 1; }
    void FirstRun();

    void OnServerInfoDone(const Json& answer, const Action& onRequestDone);
    void OnServerInfoFail(const WebComError& error);
    void LoadTexts(Action onRequestDone);
    void OnTextsLoaded(const Action& onRequestDone);
    void OnNewVersionAvailable();

    PIECE(StartupServices, startupServices);
    PIECE(SignIn, signIn);
    PIECE(SocialLoginManager, socialLoginManager);
    PIECE(GuestAccount, guestAccount);
    PIECE(CreateLady, createLadyController);
    PIECE(LoginTabs, loginTabs);
    PIECE(LoginPanels, loginPanels);
    PIECE(LoginLanguagePicker, loginLanguagePicker);
    PIECE(Node, LinkAccountHolder);
    PIECE(Label, versionLabel);
};

} // namespace velmora
