/*
 * Carries out the moves between scenes: the back stack, the choice of profile, the chat
 * credentials and the action that a tapped notification leads to. A notification passes from its
 * JSON through a table of ids into `NotificationClicksAction`, which is kept here as a plain
 * string. Whether a profile is the player's own is decided against `PlayerData`, so that has to be
 * filled first.
 */
#include "core/state/StaticData.h"

#include "base/Log.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "platform/Platform.h"
#include "platform/services/Attribution.h"

namespace velmora {
namespace {

// Keyed by the notification's id as text. Several ids may share one action, as "8" and "12" do. An
// id without an entry leaves the pending action as it was.
const std::map<std::string_view, std::string_view> kActionOfNotification = {
    {"2", "Arena"},
    {"3", "EventTeleport"},
    {"6", "EventHeroes"},
    {"7", "EventHeroes"},
    {"8", "EventSolitaire"},
    {"9", "EventBoard"},
    {"10", "EventLevelsAndLives"},
    {"11", "EventSlotMachine"},
    {"12", "EventSolitaire"},
    {"13", "EventMaps"},
    {"14", "EventBox"},
    {"15", NavigationState::NotificationClickActionBoutique},
    {"16", "BeautyPageant"},
    {"17", NavigationState::NotificationClickActionVipShop},
};

} // namespace

const std::map<std::string, std::string> NavigationState::eventTypeToScene = {
    {"teleport", "EventTeleport"}, {"map", "EventMaps"},        {"levelsandlives", "EventLevelsAndLives"},
    {"dice2", "EventDice"},        {"blocks3", "EventBlocks3"}, {"solitaire", "EventSolitaire"},
    {"gifts", "EventGifts"},       {"heroes", "EventHeroes"},   {"board", "EventBoard"},
    {"box", "EventBox"},           {"boss", "EventBoss"},       {"slot", "EventSlotMachine"},
};

void NavigationState::Clear() {
    // Assigns a fresh value to the base part alone. A field is therefore reset or kept according
    // to the struct that declares it, and moving one between the two changes what a logout
    // forgets.
    static_cast<NavigationLoginState&>(*this) = {};
}

void NavigationState::ValidationPush(const std::string& scene) {
    if (scene != "Login") scenesTimeline.push_back(scene);
}

std::string NavigationState::ValidationPop() {
    if (scenesTimeline.empty()) return {};
    // Moved out before `pop_back`, which destroys the element.
    std::string scene = std::move(scenesTimeline.back());
    scenesTimeline.pop_back();
    return scene;
}

// Both ids must match. The lady's is compared as text, so an account without a lady matches a
// selection of "-1".
bool NavigationState::IsOwnProfileSelected() const {
    return selectedProfilePlayerId == PlayerData.playerId &&
           selectedProfileLadyId == std::to_string(PlayerData.lady_id);
}

void NavigationState::SelectOwnProfile() {
    selectedProfilePlayerId = PlayerData.playerId;
    selectedProfileLadyId = std::to_string(PlayerData.lady_id);
}

void NavigationState::ParseChatSocketConnectionData(const Json& answer) {
    // Held in a local until the hash has been read as well, so a throw at either key leaves the
    // old token and timestamp together.
    const int timestamp = answer.At("timestamp").AsInt();
    chatSockToken = answer.At("hash").Text();
    chatSockConnectionTimestamp = timestamp;
}

void NavigationState::OnNotificationSelectedGetCustomData(std::string_view json) {
    const Json data = Json::Parse(json);
    // Without an id nothing is logged or changed, not even the current event.
    if (!data.Has("notifId")) return;
    const std::string notificationId = data["notifId"].Text();
    AnalyticsManager::LogLocalNoificationOpen(notificationId);
    ReadIfPresent(data, "eventId", currentEventId);
    RedirectSceneByReceivedNotification(notificationId);
}

void NavigationState::RedirectSceneByReceivedNotification(std::string_view notificationId) {
    const auto found = kActionOfNotification.find(notificationId);
    if (found != kActionOfNotification.end()) NotificationClicksAction = found->second;
}

std::string NavigationState::GetDeviceId() {
    try {
        // An empty id and an exception both lead to the device's own id below, so a failing
        // attribution service does not stop the caller.
        if (std::string id = Platform::Current().attribution.DeviceId(); !id.empty()) return id;
    } catch (const std::exception& error) {
        Log::Info("{}", error.what());
    }
    return Platform::Current().device.Id();
}

} // namespace velmora
