/*
 * Turns the signed-in guest into a registered player through two views, one with the consent boxes
 * and one with the name, password and email form. The password, Facebook and Apple routes each
 * build their own request, and all of them end in Send, which allows one at a time. An accepted
 * answer first updates the account stored on the device and then closes the panel; a refused one
 * leaves the panel open and shows the errors. actionLogout decides whether the player is logged
 * out at the end, whether she saved or declined.
 */
#include "account/upgrade/CreateAccountPopupController.h"

#include <algorithm>

#include "account/forms/FieldErrors.h"
#include "account/forms/RequiredFields.h"
#include "account/sign_in/StoredAccount.h"
#include "account/sign_in/social/FacebookDialogue.h"
#include "account/sign_in/social/SavedFacebookToken.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "engine/ui/InputField.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "ui_kit/controls/Checkbox.h"
#include "ui_kit/effects/InvalidActionEffect.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

std::string StoredSecret(const std::string& key) {
    return Platform::Current().credentials.GetString(key);
}

// Takes the method by value because Apple's user and secret arrive only with the answer and are
// filled in here. The password route has set both before sending, and Facebook carries only its
// kind, relying on the saved token instead.
void AdoptAccount(SignInMethod method, const Json& answer) {
    if (method.kind == SignInKind::Apple) {
        method.user = answer.TryGetString("apple_username");
        method.secret = answer.TryGetString("apple_token");
    }
    // The device's next sign-in must be by the account as it is now. The server has taken the new user name and
    // password, so the old ones would be refused and leave her at the form; and a Facebook sign-in by itself needs the
    // token saved, as the service forgets it with the process.
    const std::optional<AccessToken>& token = Platform::Current().social.currentToken;
    if (method.kind == SignInKind::Facebook && token) SavedFacebookToken::Save(*token);
    StoredAccount::MarkAsRegistered();
    StoredAccount::Remember(method);
    PlayerData.isGuest = false;
    AnalyticsManager::LogGenericEvent("guest_account_save");
}

// Plays the effect and still returns the state, so a caller can check several boxes in a row and
// mark each one that is open.
bool IsTicked(Checkbox* checkbox, InvalidActionEffect* refusal) {
    if (!checkbox->IsSelected()) refusal->Play();
    return checkbox->IsSelected();
}

void LeaveWithoutSaving() {
    AnalyticsManager::LogGenericEvent("logout_without_save");
    GUIManager::instance->Logout();
}

} // namespace

REGISTER_COMPONENT(CreateAccountPopupController);

void CreateAccountPopupController::OnCreate() {
    btnMainCreate->onClick.Connect(this, &CreateAccountPopupController::OnMainCreateClick);
    FBLoginHolder->onClick.Connect(this, &CreateAccountPopupController::ConnectWithFacebook);
    btnDecline->onClick.Connect(this, &CreateAccountPopupController::OnDecline);
    btnCreateAccount->onClick.Connect(this, &CreateAccountPopupController::OnClickCreateAccount);
    btnBack->onClick.Connect(this, &CreateAccountPopupController::OnBackClick);

    // A refusal stays on its field until that same field changes, so correcting the email leaves a
    // mark on the password in place.
    username->onValueChanged.Connect(invalidUsername, &InvalidActionEffect::ClearPersistingChanges);
    password->onValueChanged.Connect(invalidPassword, &InvalidActionEffect::ClearPersistingChanges);
    email->onValueChanged.Connect(invalidEmail, &InvalidActionEffect::ClearPersistingChanges);
}

void CreateAccountPopupController::Open(bool logout) {
    // Set before the panel opens. Open() does not touch the flag, so a plain Open() keeps the
    // value last given here or through Receive.
    actionLogout = logout;
    Open();
}

void CreateAccountPopupController::Open() {
    PanelController::Open();
    const std::string& version = Platform::Current().settings.applicationVersion;
    // The server lists the exact versions that must not offer Facebook. With a list of 1.2 and
    // 1.3, version 1.3 is counted once and the button is hidden; an empty list counts 0 and shows
    // it.
    FBLoginHolder->SetActive(std::ranges::count(ServerData.alternative_logins_disabled_for, version) == 0);
    mainViewPopupController->Show();
}

// The two views

bool CreateAccountPopupController::AgreedWithGDPR() {
    // Stops at the first open box, so with both unticked only the terms effect plays.
    // OnClickCreateAccount marks both.
    if (!checkboxTermsAndConditions->IsSelected()) {
        invalidTermsAndConditions->Play();
        return false;
    }
    if (!checkboxPrivacyPolicy->IsSelected()) invalidPrivacyPolicy->Play();
    return checkboxPrivacyPolicy->IsSelected();
}

void CreateAccountPopupController::OnMainCreateClick() {
    // The form is reached only with both boxes ticked, but they are tested again when it is sent.
    if (!AgreedWithGDPR()) return;
    mainViewPopupController->Hide();
    createAccountPopupController->Show();
}

void CreateAccountPopupController::OnBackClick() {
    createAccountPopupController->Hide();
    mainViewPopupController->Show();
}

void CreateAccountPopupController::OnDecline() {
    if (actionLogout) {
        // The tutorial closes this panel while the question is still up.
        GUIManager::instance->OpenConfirmationPopup(Translate("logout_confirmation"),
                                                    {GUIManager::instance, &LeaveWithoutSaving});
    } else {
        Close();
    }
    // Runs in both cases, so when a logout is due the listener is told before the player has
    // answered the question.
    OnDeclineCreatePopup();
}

// The three ways

void CreateAccountPopupController::OnClickCreateAccount() {
    // Every missing answer shows at once, the boxes as well as the fields.
    const bool isFilled =
        RequireFilled({{username, invalidUsername}, {password, invalidPassword}, {email, invalidEmail}});
    // Both results are stored before the test below. Calling IsTicked inside that condition would
    // let || skip the later effects once an earlier check had failed.
    const bool isTermsTicked = IsTicked(checkboxTermsAndConditions, invalidTermsAndConditions);
    const bool isPrivacyTicked = IsTicked(checkboxPrivacyPolicy, invalidPrivacyPolicy);
    if (!isFilled || !isTermsTicked || !isPrivacyTicked) return;
    // The guest's present email and password go along as the old ones. The typed name and password
    // are sent and also kept in the method, which becomes the device's sign-in only if the answer
    // is accepted.
    Send("player/update/guest",
         {{"username", username->Text()},
          {"password", password->Text()},
          {"email", email->Text()},
          {"confirmed_marketing_emails", int{checkboxMarketingConsent->IsSelected()}},
          {"old_email", Platform::Current().preferences.GetString("email")},
          {"old_password", StoredSecret("password")}},
         {SignInKind::Password, username->Text(), password->Text()});
}

void CreateAccountPopupController::ConnectWithFacebook() {
    if (AgreedWithGDPR()) WhenFacebookIsReady({this, &CreateAccountPopupController::OnFacebookInitializeDone});
}

void CreateAccountPopupController::OnFacebookInitializeDone() {
    // A token from an earlier Facebook sign-in is used at once, without showing the dialogue
    // again. If the dialogue ends without a usable token, nothing is sent and the panel stays as
    // it is.
    if (const auto& token = Platform::Current().social.currentToken) return CreateWithFbRequest(token->tokenString);
    LogInToFacebook({this, [this](const SocialResult& result) {
                         if (HasUsableToken(result)) CreateWithFbRequest(result.token->tokenString);
                     }});
}

void CreateAccountPopupController::CreateWithFbRequest(const std::string& fbToken) {
    Link("player/sync/facebook/profile", {{"access_token", fbToken}}, SignInKind::Facebook);
}

void CreateAccountPopupController::CreateWithAppleRequest(const std::string& apple_user_id,
                                                          const std::string& apple_identity_token) {
    Link("player/sync/apple/profile",
         {{"apple_user_id", apple_user_id},
          {"apple_identity_token", apple_identity_token},
          {"apple_email", Platform::Current().preferences.GetString("apple_email")}},
         SignInKind::Apple);
}

// Adds what both outside identities need: the guest's stored name and password, which tell the
// server whose account to link, and the marketing choice. The method holds only the kind here, as
// AdoptAccount completes it.
void CreateAccountPopupController::Link(const std::string& route, PostFields fields, SignInKind kind) {
    fields.Add("username", StoredSecret("username"))
        .Add("password", StoredSecret("password"))
        .Add("confirmed_marketing_emails", int{checkboxMarketingConsent->IsSelected()});
    Send(route, std::move(fields), {kind});
}

// The answer

void CreateAccountPopupController::Send(const std::string& route, PostFields fields, const SignInMethod& method) {
    // All routes pass through here, so one guard covers them: while a request holds isSending, a
    // tap on another route is dropped too.
    if (isSending) return;
    // The server has replaced the guest's credentials by then, so the device must follow even if the panel has gone.
    const auto onDone = [panel = Ref(this), method](const Json& answer) {
        // The account is stored before the panel reacts, because UpdateGuestAccountDone may log
        // the player out, and the next sign-in must already find the new credentials.
        if (IsAccepted(answer)) AdoptAccount(method, answer);
        if (panel) panel->UpdateGuestAccountDone(answer);
    };
    // The request is made in the GUIManager's name and not the panel's, so that closing the panel
    // does not lose the answer.
    WebCom::instance->Request(GUIManager::instance, route, std::move(fields), onDone,
                              {.holding = isSending, .busy = true});
}

void CreateAccountPopupController::UpdateGuestAccountDone(const Json& answer) {
    if (!IsAccepted(answer)) return HandleError(answer);
    Close();
    // The header is not asked again on the way out: its answer would come after the logout, for a player who has gone.
    if (!actionLogout) return GUIManager::instance->UpdatePlayerResources();
    AnalyticsManager::LogGenericEvent("logout_with_save");
    GUIManager::instance->Logout();
}

void CreateAccountPopupController::HandleError(const Json& answer) {
    // A message that is not an object belongs to no field and is shown as a whole. Otherwise it is
    // split into pairs of field and text: "email" with "Taken" plays "Taken" at the email field.
    if (!answer["message"].IsObject()) return ShowMessage(answer);
    for (const auto& [field, text] : ParseErrors(answer["message"])) {
        if (field == "username") invalidUsername->Play(text);
        if (field == "password") invalidPassword->Play(text);
        if (field == "email") invalidEmail->Play(text);
    }
}

} // namespace velmora
