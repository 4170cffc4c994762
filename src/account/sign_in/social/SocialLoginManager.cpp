/*
 * Gets hold of a Facebook token and sends it to the game's server. The button asks for a token
 * through the dialogue and then searches for servers, while FacebookLogin takes the nearest token
 * it finds and signs in at once through SignIn::Send. Both requests read the service's
 * currentToken, which must be set by then. If the service is not yet ready, the button falls back
 * to FacebookLogin.
 */
#include "account/sign_in/social/SocialLoginManager.h"

#include "account/login/Login.h"
#include "account/login/panels/ServerChooser.h"
#include "account/sign_in/SignIn.h"
#include "account/sign_in/SignInRequests.h"
#include "account/sign_in/social/FacebookDialogue.h"
#include "account/sign_in/social/SavedFacebookToken.h"
#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

SocialSignIn& Facebook() {
    return Platform::Current().social;
}

// Needs a current token: value() throws when there is none.
PostFields TokenFields() {
    return WithDeviceFields({{"access_token", Facebook().currentToken.value().tokenString}});
}

// A refresh usually ends after the login screen has gone, so nothing of it belongs to the screen.

void OnTokenRefreshed(const SocialResult& result) {
    // Without a new token the saved record stays as it was.
    if (result.isCancelled || !result.token) {
        return AnalyticsManager::LogException(
            "Facebook token refresh failed",
            fmt::format("Is Cancelled: {} Is New Access Token Null: {}", result.isCancelled, !result.token));
    }
    Log::Info("The Facebook token was refreshed");
    SavedFacebookToken::Save(*result.token);
}

void RefreshFacebookToken() {
    Facebook().RefreshToken({Forever(), &OnTokenRefreshed});
}

} // namespace

REGISTER_COMPONENT(SocialLoginManager);

void SocialLoginManager::Init() {
    WhenFacebookIsReady({});
}

void SocialLoginManager::OnClickFacebookButton() {
    login->ShowLoading("");
    Facebook().IsInitialized() ? AskForToken({this, &SocialLoginManager::FindServers}) : FacebookLogin();
}

// Tries the service's current token, then the saved one, then the dialogue. The saved one works
// even before the service has started.
void SocialLoginManager::FacebookLogin() {
    if (Facebook().IsInitialized() && Facebook().currentToken) {
        // Saving again moves the stored expiry to 14 days from now.
        SavedFacebookToken::Save(*Facebook().currentToken);
        LoginWithFbRequest();
    } else if (UseSavedToken()) {
        LoginWithFbRequest();
    } else if (Facebook().IsInitialized()) {
        AskForToken({this, &SocialLoginManager::LoginWithFbRequest});
    } else {
        // Starts the service for the player's next try; this attempt ends at the form.
        WhenFacebookIsReady({});
        login->ShowLogin();
        GUIManager::instance->ShowErrorPopup("Facebook is not ready, please try again.");
    }
}

bool SocialLoginManager::UseSavedToken() {
    const std::optional<AccessToken> token = SavedFacebookToken::Load();
    if (!token) return false;
    Facebook().currentToken = token;
    // A token saved 15 days ago is still used for this sign-in, while its replacement is fetched
    // as soon as the service is ready.
    if (token->expirationTime <= Time::UnixTime()) WhenFacebookIsReady({Forever(), &RefreshFacebookToken});
    return true;
}

void SocialLoginManager::AskForToken(Action onToken) {
    const auto onDone = [this, onToken](const SocialResult& result) {
        if (!HasUsableToken(result)) return login->ShowLogin();
        SavedFacebookToken::Save(*result.token);
        onToken();
    };
    // Owned by dialogue and not by the component, so that DropDialogue can cut off the result
    // while the screen lives on.
    LogInToFacebook({&dialogue, onDone});
}

void SocialLoginManager::LoginWithFbRequest() {
    login->ShowLoading("Authenticating with social token");
    // The method names just the kind, as the token is kept by SavedFacebookToken and StoredAccount
    // needs no more than a flag.
    signIn->Send("player/login/by/fb", TokenFields(), {SignInKind::Facebook});
}

void SocialLoginManager::FindServers() {
    // The chooser is given the reserved pair in place of a password; passed to
    // SignIn::LoginRequest, it leads back to FacebookLogin.
    const auto choose = [this](const Json& answer) { chooseServerPanel->OnChooseServerDone(answer, kFacebookUser); };
    SendSignInRequest("player/get/servers/by/fb", TokenFields(), {this, choose});
}

} // namespace velmora
