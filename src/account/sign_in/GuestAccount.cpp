/*
 * Asks the server for a guest account and signs in with the user name and password it returns.
 * Create settles the campaign's source id first, and for the partner's campaign waits for that
 * server's information before AddGuest sends the request. Any failure in the answer leads back to
 * the login form with the server's message.
 */
#include "account/sign_in/GuestAccount.h"

#include "account/login/Login.h"
#include "account/login/panels/LoginForm.h"
#include "account/sign_in/SignIn.h"
#include "account/sign_in/SignInRequests.h"
#include "account/sign_in/StoredAccount.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/AttributionScript.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"

namespace velmora {
namespace {

constexpr char kPartnerServer[] = "lt";

} // namespace

REGISTER_COMPONENT(GuestAccount);

void GuestAccount::Create() {
    // The guard is held by the request in AddGuest, so a second call during that request does
    // nothing.
    if (isCreating) return;
    login->SetNamePopupLoading(true);
    // Cleared before the partner's server is asked for its information, so that its answer's cookies go along.
    Platform::Current().http.ClearCookies();
    const std::string source = AttributionScript::ConversionData.TryGetString("source_id");
    // An empty value does not overwrite an id kept from an earlier call.
    if (!source.empty()) source_id = source;
    if (source_id != AttributionPartnerSourceId) return AddGuest();

    // Removed before AddGuest looks for it, so that a language stored earlier does not go to the
    // partner's server.
    Platform::Current().preferences.DeleteKey("lang");
    login->GetServerInfo(kPartnerServer, {this, &GuestAccount::AddGuest});
}

void GuestAccount::AddGuest() {
    const Preferences& preferences = Platform::Current().preferences;
    PostFields fields;
    if (preferences.HasKey("lang")) fields.Add("lang", preferences.GetString("lang"));
    fields = WithDeviceFields(fields);
    if (!source_id.empty()) fields.Add("source_id", source_id);
    WebCom::instance->Request(this, "player/add/guest", fields, &GuestAccount::OnCreateGuestDone,
                              {.holding = isCreating});
}

void GuestAccount::OnCreateGuestDone(const Json& answer) {
    const Json& user = answer["user"];
    // An accepted answer that lacks either credential counts as a failure too, since the sign-in
    // below needs both.
    if (!IsAccepted(answer) || !user.Has("username") || !user.Has("password")) {
        login->SetNamePopupLoading(false);
        login->ShowLogin();
        return loginPanel->HandleError(answer["message"]);
    }
    AnalyticsManager::LogGenericEvent("create_guest_account");
    // The guest marks are set before the sign-in request starts.
    PlayerData.isGuest = true;
    StoredAccount::MarkAsGuest(user.TryGetString("email"));
    signIn->LoginRequest({user["username"].Text(), user["password"].Text()}, false);
}

} // namespace velmora
