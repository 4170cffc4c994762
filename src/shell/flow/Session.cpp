/*
 * Carries the player's session through pause, resume, quit and logout, and opens the chat. Pausing
 * stamps the time and closes the chat; resuming compares that stamp with a threshold to choose
 * between a new sign-in and a chat reconnect. Logout and the new sign-in both clear the player's
 * state and go to the login scene, but only Logout also deletes the stored credentials.
 */
#include "shell/flow/Session.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/GameSocketManager.h"
#include "core/net/WebCom.h"
#include "core/ports/AdsPort.h"
#include "core/ports/ChatPort.h"
#include "core/ports/EventsPort.h"
#include "core/ports/Signals.h"
#include "core/state/DailyWheelData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/state/records/PopularityNotifications.h"
#include "core/text/Translation.h"
#include "platform/Platform.h"
#include "platform/net/HttpClient.h"
#include "platform/services/SocialSignIn.h"
#include "shell/GUIManager.h"
#include "shell/flow/SceneFlow.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "shell/panels/ShellDialogs.h"

namespace velmora {
namespace {

/// The chat's troubles stop nothing else.
void TryChat(void (ChatPort::*step)(), const std::string& name, const std::string& reason) {
    // A standard exception ends here, logged and reported, so callers such as Logout and OnResume
    // carry on with their remaining steps.
    try {
        (Ports::chat.operator->()->*step)();
    } catch (const std::exception& error) {
        AnalyticsManager::LogException(name, reason, error.what());
        Log::Error("{}: {}", name, error.what());
    }
}

void ConnectChat() {
    TryChat(&ChatPort::Connect, "Chat connecting", "Failed to connect");
}

void CloseChat() {
    TryChat(&ChatPort::CloseChatConnection, "Chat closing", "Failed to close");
}

void WakeSocialService() {
    SocialSignIn& social = Platform::Current().social;
    if (social.IsInitialized()) return social.ActivateApp();
    // When the service is not yet initialized, activation waits for the callback.
    social.Initialize({Forever(), [] { Platform::Current().social.ActivateApp(); }});
}

void ForgetSignIn() {
    Preferences& preferences = Platform::Current().preferences;
    Credentials& credentials = Platform::Current().credentials;
    preferences.SetInt("tutorial_ab_test", 1);
    // A guest has no other way back to her account.
    if (preferences.HasKey("isGuestAccount") && credentials.HasKey("username") && credentials.HasKey("password")) {
        // This copy must come before the deletions below, which remove both the guest flag and the
        // credentials it reads.
        credentials.SetString("lastGuestUsername", credentials.GetString("username"));
        credentials.SetString("lastGuestPassword", credentials.GetString("password"));
    }
    for (const char* key : {"email", "isGuestAccount", "facebook_login", "apple_login"}) preferences.DeleteKey(key);
    for (const char* key :
         {"username", "password", "facebook_token", "apple_token", "apple_user_id", "perishable_token"}) {
        credentials.DeleteKey(key);
    }
    preferences.Save();
}

void ForgetPlayer() {
    PlayerData.Clear();
    StaticData.Clear();
    DailyWheelData.Clear();
}

} // namespace

REGISTER_COMPONENT(Session);

void Session::OnCreate() {
    // Gives OnResume a starting point even if no pause has come before it.
    StaticData.lastSleepTimeStamp = SecondsSinceStart();
}

void Session::OnPause() {
    Ports::ads->OnApplicationPause(true);
    StaticData.lastSleepTimeStamp = SecondsSinceStart();
    AnalyticsManager::LogGenericEvent("ApplicationPause");
    CloseChat();
}

void Session::OnResume() {
    Ports::ads->OnApplicationPause(false);
    WakeSocialService();
    AnalyticsManager::LogGenericEvent("ApplicationResume");
    // A pause stamped at 100 and a resume at 160 make 60 seconds away; a gap equal to the
    // threshold already means signing in again. The chat is reconnected only on the other path,
    // and only if OpenChat has set the flag.
    if (SecondsSinceStart() - StaticData.lastSleepTimeStamp >= NavigationState::reloginThreshold) {
        SignInAgain();
    } else if (StaticData.shouldReconnectChatOnAppResume) {
        ConnectChat();
    }
}

void Session::SignInAgain() {
    ForgetPlayer();
    // Set after ForgetPlayer, because that call clears StaticData, where this name is kept.
    StaticData.reloginCurrentScene = Scenes::Current().ActiveName();
    GUIManager::instance->TransitionToNextScene(SceneFlow::kLogin, false);
}

void Session::OnQuit() {
    AnalyticsManager::LogSessionTime();
    Platform::Current().preferences.SetInt("played_time", AnalyticsManager::GetPlayedTime());
}

void Session::Logout() {
    // Sent first, while it can still carry her token.
    WebCom::instance->Request("logout");
    AnalyticsManager::LogGenericEvent("logout");
    // Unlike SignInAgain, a logout also drops the stored sign-in, so the next login cannot pick it
    // up from these keys.
    ForgetSignIn();

    GUIManager& shell = *GUIManager::instance;
    shell.CloseAllPanelOpenPanels();
    CloseChat();
    GameSocketManager::Instance->CloseConnection();
    Platform::Current().http.ClearCookies();
    ForgetPlayer();
    Ports::onLogout();
    PopularityNotifications::OnPopularityNotificationHandlers.Clear();
    Ports::events->RemoveBoxEventCollector();
    shell.Header->SetHudToDefaultState();
    shell.Footer->SetHudToDefaultState();
    // The change of scene comes last, after the connections are closed and the player's data,
    // cookies and bars are reset.
    shell.TransitionToNextScene(SceneFlow::kLogin);
}

void Session::OpenChat(const std::string& ladyId, const std::string& ladyName) {
    GUIManager& shell = *GUIManager::instance;
    if (!TutorialData.IsUnlocked("Chat")) {
        return shell.ShowErrorPopup(Translate("error_chat_level_required", TutorialData.UnlockAtLevel("Chat")));
    }
    // Must precede ConnectChat, which reaches through the port.
    if (!Ports::chat.IsBound()) return ShellDialogs::ShowUnavailable();

    ConnectChat();
    // A failed connection does not stop the view from opening, since ConnectChat catches the
    // exception. If the chat is already open, the panels and the view are left as they are, and
    // only the direct chat below may still be opened.
    if (!Ports::chat->IsChatOpened()) {
        shell.CloseAllPanelOpenPanels();
        Ports::chat->OpenChatView();
        StaticData.shouldReconnectChatOnAppResume = true;
    }
    // An empty id means the chat in general, with no direct conversation.
    if (!ladyId.empty()) Ports::chat->OpenDirectChat(ladyId, ladyName);
}

} // namespace velmora
