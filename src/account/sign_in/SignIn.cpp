/*
 * Sends the sign-in requests and turns their answers into the next screen. The routes all go
 * through Send, which ties the answer to the SignInMethod it was asked with, and
 * OnLoginRequestDone sorts it with OutcomeOf. An accepted answer is first taken into the shared
 * state and remembered on the device, and then leads to creating a lady or to the hand-over. A
 * refused or unreadable one leads back to the form, or offers a guest a fresh start. Facebook
 * sign-ins make a detour through SocialLoginManager, which comes back to Send with its token.
 */
#include "account/sign_in/SignIn.h"

#include "account/login/Login.h"
#include "account/login/LoginTabs.h"
#include "account/login/panels/LoginForm.h"
#include "account/sign_in/HandOver.h"
#include "account/sign_in/SignInAnswer.h"
#include "account/sign_in/SignInRequests.h"
#include "account/sign_in/StoredAccount.h"
#include "account/sign_in/social/SocialLoginManager.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(SignIn);

// Asking

bool SignIn::TryStoredAccount() {
    // True means that an attempt has been started, not that it worked; the outcome arrives later
    // in OnLoginRequestDone.
    const std::optional<SignInMethod> method = StoredAccount::Method();
    if (!method) return false;
    switch (method->kind) {
        case SignInKind::Password: LoginRequest({method->user, method->secret}); break;
        case SignInKind::PerishableToken: LoginWithPerishableToken(method->secret); break;
        case SignInKind::Facebook: socialLoginManager->FacebookLogin(); break;
        case SignInKind::Apple: LoginWithApple(*method); break;
    }
    return true;
}

void SignIn::LoginRequest(const UserAndPassword& user, bool hidePanels) {
    if (hidePanels) login->ShowLoading("Authenticating");
    // The reserved pair is no real account and must not reach the "authenticate" route, so it is
    // turned into a Facebook sign-in here.
    if (user == kFacebookUser) return socialLoginManager->FacebookLogin();
    Authenticate({SignInKind::Password, user.username, user.password});
}

void SignIn::OnLoginLastAccountClick() {
    if (const auto guest = StoredAccount::LastGuest()) LoginRequest(*guest);
}

void SignIn::LoginWithPerishableToken(const std::string& token) {
    login->ShowLoading("Authenticating with token");
    Send("authenticatePerishableToken", WithDeviceFields({{"perishable_token", token}}, DeviceOrder::IdFirst),
         {.kind = SignInKind::PerishableToken, .secret = token});
}

// Repeats an Apple sign-in with the stored user id and token, which travel as user name and
// password.
void SignIn::LoginWithApple(const SignInMethod& method) {
    login->ShowLoading("Authenticating");
    Authenticate(method);
}

void SignIn::LoginWithAppleIdentityToken(const std::string& identityToken, const Json& additionalData) {
    login->ShowLoading("Authenticating with Apple");
    const PostFields fields{{"access_token", identityToken}, {"additional_data", additionalData.Serialize()}};
    // The method carries no secret yet. OnAccepted fills it from the answer, so the identity token
    // itself is not stored.
    Send("player/login/social/apple", WithDeviceFields(fields, DeviceOrder::IdFirst),
         {SignInKind::Apple, additionalData.TryGetString("name")});
}

void SignIn::Authenticate(const SignInMethod& method) {
    Send("authenticate",
         WithDeviceFields({{"username", method.user}, {"password", method.secret}}, DeviceOrder::IdFirst), method);
}

void SignIn::Send(const std::string& route, PostFields fields, const SignInMethod& method) {
    // The method is captured by copy, because the caller's object may be gone when the answer
    // comes. The callback belongs to this component.
    SendSignInRequest(route, std::move(fields),
                      {this, [this, method](const Json& answer) { OnLoginRequestDone(answer, method); }});
}

// The answer

void SignIn::OnLoginRequestDone(const Json& answer, const SignInMethod& method) {
    login->SetNamePopupLoading(false);
    switch (OutcomeOf(answer)) {
        case SignInOutcome::Unreadable: return OnUnreadable();
        case SignInOutcome::Refused: return OnRefused(method.kind);
        case SignInOutcome::NoLady:
            // Comes before the next screen, so that the token and ids are in PlayerData when that
            // screen starts.
            OnAccepted(answer, method);
            if (!loginTabs->IsCreateLadyShown()) login->ShowCreateLady();
            return;
        case SignInOutcome::HasLady:
            OnAccepted(answer, method);
            // As a guest's late saved lady that signs her in while a Facebook sheet is open.
            socialLoginManager->DropDialogue();
            return handOver->Begin(answer);
    }
}

// Takes the method by value, since an Apple one gets its secret replaced before it is stored.
void SignIn::OnAccepted(const Json& answer, SignInMethod method) {
    AnalyticsManager::LogGenericEvent("login");
    // Has to precede the analytics id, which is built from the playerId that this call sets.
    AdoptSignIn(answer);
    AnalyticsManager::SetPlayerID(ServerData.version + "_" + PlayerData.playerId);

    // If the answer brings no token the secret is empty, and Remember then leaves the stored Apple
    // pair untouched.
    if (method.kind == SignInKind::Apple) method.secret = answer["info"].TryGetString("apple_token");
    // Set before Remember, whose Save at the end covers this preference as well.
    Platform::Current().preferences.SetString("server", ServerData.version);
    StoredAccount::Remember(method);
}

void SignIn::OnRefused(SignInKind kind) {
    // Only a guest's refused password offers to start over. Every other refusal shows the form, to a guest too, who
    // would otherwise be left before a loading screen that never ends once the message is closed.
    if (kind == SignInKind::Facebook || kind == SignInKind::Apple) {
        // The stored Facebook or Apple sign-in is not forgotten here, unlike a refused password or
        // token.
        login->ShowLogin();
        return GUIManager::instance->ShowErrorPopup(Translate("invalid_username_or_password"));
    }
    // Must run before Forget, which deletes the very pair that is copied here. The copy is what
    // OnLoginLastAccountClick later signs in with.
    const bool wasGuest = kind == SignInKind::Password && StoredAccount::SetGuestAside();
    StoredAccount::Forget(kind);
    if (wasGuest) return OfferToStartOver();
    login->ShowLogin();
    loginPanel->ShowWrongCredentials();
}

// Nothing is forgotten, as the answer did not say that the account was wrong.
void SignIn::OnUnreadable() {
    // A guest has no password to type, so the form would be no help to her.
    StoredAccount::IsGuest() ? OfferToStartOver() : login->ShowLogin();
}

// The Login scene is loaded anew from the popup's callback, not at once.
void SignIn::OfferToStartOver() {
    const auto reload = [] { GUIManager::instance->TransitionToNextScene("Login", false); };
    GUIManager::instance->ShowErrorPopup(Translate("generic_login_error"), {this, reload});
}

} // namespace velmora
