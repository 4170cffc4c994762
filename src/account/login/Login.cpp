/*
 * Takes the player from the start of the scene to a sign-in or a new lady. `OnCreate` resets the
 * previous login, and `OnStarted` starts the outside services and asks for a server. From there
 * the path is a chain of callbacks: server info, texts, version check, then the caller's action or
 * `LoginAccount`. `ServerData`, `PlayerData` and the static addresses in `WebCom` are shared with
 * the rest of the game, so each step relies on what the one before it has stored there.
 */
#include "account/login/Login.h"

#include <algorithm>

#include "account/create_lady/CreateLady.h"
#include "account/login/LoginTabs.h"
#include "account/login/StartupServices.h"
#include "account/login/panels/LoginLanguagePicker.h"
#include "account/login/panels/LoginPanels.h"
#include "account/sign_in/GuestAccount.h"
#include "account/sign_in/Servers.h"
#include "account/sign_in/SignIn.h"
#include "account/sign_in/SignInRequests.h"
#include "account/sign_in/social/SocialLoginManager.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/text/Translation.h"
#include "notices/consents/AdsConsentPopup.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"
#include "shell/GUIManager.h"
#include "shell/loading/LoadingScreenController.h"

namespace velmora {
namespace {

const std::string& ApplicationVersion() {
    return Platform::Current().settings.applicationVersion;
}

// An empty list allows every version. Otherwise the version must match an entry exactly: with
// "1.2" listed, "1.2.0" is refused.
bool IsVersionAllowed() {
    const std::vector<std::string>& allowed = ServerData.allowed_versions;
    return allowed.empty() || std::ranges::count(allowed, ApplicationVersion()) > 0;
}

/// Only the scene to return to after a long pause is carried over.
void ForgetLastLogin() {
    // Copied before `Clear`, which would otherwise take it along with the rest.
    const std::string reloginScene = StaticData.reloginCurrentScene;
    StaticData.Clear();
    StaticData.reloginCurrentScene = reloginScene;
    WebCom::instance->StopUploads();
    WebCom::instance->ClearSyncRequests();
}

} // namespace

REGISTER_COMPONENT(Login);

// Starting

void Login::OnCreate() {
    ShowLoading("Connection to server");
    Config();
    versionLabel->SetText("v" + ApplicationVersion());
    ForgetLastLogin();
}

// Counts this creation of the screen and saves it at once. A stored 0 becomes 1, which
// `IsFirstRun` tests for; a stored 4 becomes 5.
void Login::Config() {
    Preferences& preferences = Platform::Current().preferences;
    SessionCount = preferences.GetInt("SessionCount") + 1;
    preferences.SetInt("SessionCount", SessionCount);
    preferences.SetString("version", ApplicationVersion());
    preferences.Save();
}

// Also runs again from the maintenance popup's button. The session count stays as it is then,
// since `Config` belongs to `OnCreate`, so a first run is still treated as one.
void Login::OnStarted() {
    startupServices->Start();
    GUIManager::instance->TransitionToThisScene();
    socialLoginManager->Init();
    AdsConsentPopup::InitializePlayerPrefs();
    // A first run contacts the server only after the tutorial's variant has settled, which
    // `StartupServices` limits with a timeout.
    if (IsFirstRun()) return startupServices->WaitForABCTestValue({this, &Login::FirstRun});

    const Preferences& preferences = Platform::Current().preferences;
    if (preferences.HasKey("tutorial_ab_test")) PlayerData.aBCTutorialTestId = StartupServices::kDefaultVariant;
    GetServerInfo(preferences.GetString("server"));
}

void Login::FirstRun() {
    // The callback takes a new player to the create-lady view instead of trying a stored account.
    GetServerInfo("", {this, &Login::ShowCreateLady});
}

// Reaching a server

void Login::GetServerInfo(const std::string& server, Action onRequestDone) {
    // The address has to be set before the request below, which is meant for the chosen server.
    WebCom::API_URL = Servers::ApiUrlFor(server);
    WebCom::instance->SyncRequest(
        this, Servers::InfoRoute(server), WithDeviceFields({}),
        [this, onRequestDone](const Json& answer) { OnServerInfoDone(answer, onRequestDone); },
        {.onFail = {this, &Login::OnServerInfoFail}, .options = RequestOptions::NoCache});
}

void Login::OnServerInfoDone(const Json& answer, const Action& onRequestDone) {
    // An answer without a version is treated as maintenance. Nothing has been stored at this
    // point, and the popup's button starts over.
    if (!answer.Has("version")) {
        return GUIManager::instance->ShowErrorPopup(WebCom::kMaintenanceText, {this, &Login::OnStarted}, "Ok");
    }
    ServerData.Parse(answer);
    // Decided anew by every answer, so a value set before the request does not outlast it.
    DEV_MODE = Servers::TurnsDeveloperModeOn(ServerData.version);
    // From here on requests go to the address that the server names, which may differ from the one
    // asked.
    WebCom::API_URL = ServerData.server_url;
    WebCom::IMG_URL = ServerData.assets_url;
    versionLabel->SetText(fmt::format("v{}({})", ApplicationVersion(), ServerData.version));
    LinkAccountHolder->SetActive(ServerData.link_account_enabled);
    LoadTexts(onRequestDone);
}

// Drops everything tied to the failed server, addresses, cookies, player state and waiting
// requests, before the general handler deals with the error.
void Login::OnServerInfoFail(const WebComError& error) {
    WebCom::RestoreBuiltInUrls();
    Platform::Current().http.ClearCookies();
    PlayerData.Clear();
    StaticData.Clear();
    WebCom::instance->ClearSyncRequests();
    StopAllRoutines();
    WebCom::instance->RequestFailedGenericHandler(error);
}

void Login::LoadTexts(Action onRequestDone) {
    Preferences& preferences = Platform::Current().preferences;
    // The server's default language is used only when none is stored, so an earlier choice
    // survives a change of server.
    if (preferences.GetString("lang").empty()) {
        preferences.SetString("lang", ServerData.default_lang);
        preferences.Save();
    }
    const std::string lang = preferences.GetString("lang");
    loadingScreen->SetLoadingInfo(LoginLanguagePicker::LoadingInfo(lang));
    // Progress arrives in percent and the bar takes a share: 45 becomes 0.45.
    Translation::LoadRequest(lang, {this, [this, onRequestDone] { OnTextsLoaded(onRequestDone); }},
                             {this, [this](float percent) { loadingScreen->SetProgressValue(percent / 100); }});
}

void Login::OnTextsLoaded(const Action& onRequestDone) {
    // Checked only now because the refusal popup shows translated texts, which have just been
    // loaded. A refused version ends the chain: `onRequestDone` does not run.
    if (!IsVersionAllowed()) return OnNewVersionAvailable();
    if (IsFirstRun() && !PlayerData.isFirstGameRunConsentShown) {
        AdsConsentPopup::Instance()->Show(AdsConsentPopup::ConsentType::FirstGameRunConsent);
    }
    // An empty action means the caller left the next step open, and the ordinary sign-in follows.
    onRequestDone ? onRequestDone() : LoginAccount();
}

void Login::OnNewVersionAvailable() {
    const auto openStorePage = [this] {
        Platform::Current().device.OpenUrl(Platform::Current().settings.storeUrl);
        // Whoever comes back without updating would otherwise face a loading screen that never ends.
        OnNewVersionAvailable();
    };
    ShowLoading("");
    GUIManager::instance->ShowTutorialPopup(Translate("login_old_version"), Translate("login_old_version_btn_update"),
                                            {this, openStorePage});
}

// Signing in

void Login::LoginAccount() {
    // The form appears only if there was no stored account to try.
    if (!signIn->TryStoredAccount()) ShowLogin();
}

void Login::CreateGuestAccount() {
    guestAccount->Create();
}

// What shows

// The hand-over is past turning back: a late result of an attempt that it overtook, such as an outside sign-in's sheet
// dismissed meanwhile, would hide the loading screen and so stop the routine that brings the scene and takes the cover
// away, leaving her under the cover for good.
bool Login::IsHandingOver() const {
    return loadingScreen->IsLoadingScene();
}

void Login::ShowLogin() {
    // Checked before anything is touched, since hiding the loading screen is what would break the
    // hand-over.
    if (IsHandingOver()) return;
    loadingScreen->Hide();
    loginLanguagePicker->SetLanguageFlagOnLoginScreen();
    loginPanels->ShowForm();
    loginTabs->Show(LoginTabs::Tab::Login);
}

void Login::ShowCreateLady() {
    if (IsHandingOver()) return;
    loadingScreen->Hide();
    loginTabs->Show(LoginTabs::Tab::CreateLady);
    createLadyController->Init();
    if (IsFirstRun()) createLadyController->ShowTutorial();
}

void Login::ShowLoading(const std::string& info) {
    // The tabs go first; `HideBoth` also stops a running fade, which would otherwise end by
    // showing a tab again.
    loginTabs->HideBoth();
    loadingScreen->Show();
    loadingScreen->SetLoadingInfo(info);
}

void Login::SetNamePopupLoading(bool isLoading) {
    createLadyController->SetNamePopupLoading(isLoading);
}

} // namespace velmora
