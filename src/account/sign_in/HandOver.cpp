#include "account/sign_in/HandOver.h"

#include "account/sign_in/RunningEvents.h"
#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/net/GameSocketManager.h"
#include "core/net/WebCom.h"
#include "core/ports/AdsPort.h"
#include "core/ports/NotificationsPort.h"
#include "core/ports/PaymentsPort.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "home/screen/OwnProfile.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "shell/loading/LoadingScreenController.h"

namespace velmora {
namespace {

/// The player's data, her profile, the tutorial and the events. Each reports once, also when it is skipped.
constexpr int kSteps = 4;

std::string TargetScene() {
    // A long pause in the splash leaves no game scene to return to: going back there would start up a second time.
    const std::string& scene = StaticData.reloginCurrentScene;
    return scene.empty() || scene == "Login" || scene == "Splash" ? "Home" : scene;
}

void AdoptLanguage(const std::string& lang) {
    if (lang.empty()) return;
    PlayerData.lang = lang;
    Preferences& preferences = Platform::Current().preferences;
    preferences.SetString("lang", lang);
    preferences.Save();
    if (lang != Translation::currentLoadedLanguage) Translation::LoadRequest(lang);
}

void DescribePlayerToAnalytics() {
    AnalyticsManager::SetUserLevel(PlayerData.level);
    if (PlayerData.lang.empty()) return;
    AnalyticsManager::SetPlayerLanguage(ToLower(PlayerData.lang));
    AnalyticsManager::SetPlayerServerVersion(ToLower(ServerData.version));
}

void LoadAdsData(const Json& answer) {
    if (answer.Has("ads_static_data")) {
        Ports::ads->OnGetAdsDataDone(answer["ads_static_data"]);
    } else {
        Ports::ads->GetAdsData(std::to_string(PlayerData.lady_id));
    }
}

} // namespace

REGISTER_COMPONENT(HandOver);

void HandOver::Begin(const Json& answer) {
    Ports::payments->Init();
    Ports::notifications->CheckForNotificationData();
    StaticData.SelectOwnProfile();
    loadingScreen->TransitionToScene(TargetScene(), kSteps);
    loadingScreen->SetLoadingInfo("Finding your player");

    PlayerDataDone(answer["player_all_info"]);
    GetPlayerData();
    PlayerData.LoadVisitedLocations();
    LoadAdsData(answer);
    GameSocketManager::Instance->GetSocketConnectionData();
}

void HandOver::PlayerDataDone(const Json& allInfo) {
    AdoptLanguage(allInfo["player"].TryGetString("lang"));
    PlayerData.Parse(allInfo["lady"]);
    PlayerData.Parse(allInfo["player"]);
    DescribePlayerToAnalytics();
    loadingScreen->SetLoadingInfo("Unlocking game menus");
    Ports::notifications->ScheduleForInactivity();

    LoadTutorialState();
    EventsRequest();
    loadingScreen->OnRequestDone();
}

void HandOver::GetPlayerData() {
    WebCom::instance->Request(this, "player/get/profile/by/lady/id", {{"lady_id", StaticData.selectedProfileLadyId}},
                              [this](const Json& answer) { OnGetPlayerDataDone(answer); });
}

void HandOver::OnGetPlayerDataDone(const Json& answer) {
    // The sign-in goes on whatever came. The home screen reads the answer once she is there: a malformed one is
    // refused now and not kept, so that the home screen takes it as it takes no profile.
    loadingScreen->OnRequestDone();
    StaticData.LoginLoadedPlayerData = {};
    if (ProfileData::IsProfile(answer)) OwnProfile::Read(ProfileData::Parse(answer), answer);
    StaticData.LoginLoadedPlayerData = answer;
}

void HandOver::LoadTutorialState() {
    TutorialData.SetDefaults();
    TutorialData.isEnabled = PlayerData.isTutorialActive;
    if (!TutorialData.isEnabled) return ContinueAfterTutorialRequest();
    WebCom::instance->SyncRequest(this, "tutorial/get/active", {}, [this](const Json& answer) {
        TutorialData.Parse(answer);
        ContinueAfterTutorialRequest();
    });
}

void HandOver::ContinueAfterTutorialRequest() {
    GUIManager::instance->PopulateHud();
    loadingScreen->SetLoadingInfo("Checking for new events");
    loadingScreen->OnRequestDone();
}

void HandOver::EventsRequest() {
    if (!TutorialData.IsUnlocked("Events")) return loadingScreen->OnRequestDone();
    WebCom::instance->SyncRequest(this, "events/get/count", {}, [this](const Json& answer) {
        loadingScreen->OnRequestDone();
        NoteRunningEvents(answer);
    });
}

} // namespace velmora
