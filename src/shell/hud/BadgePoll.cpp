/*
 * Fetches the flags behind the badges and hands them to the shell, which updates its marks.
 * OnFixedStep calls Poll once more than 30 seconds have passed, the answer goes through OnFlags
 * into the shared state records, and the shell is told afterwards, so that it can read the new
 * values. Outside the tutorial the same answer also prompts a look at the age of the chat
 * credentials. Both requests belong to the session's login.
 */
#include "shell/hud/BadgePoll.h"

#include "base/Strings.h"
#include "core/net/WebCom.h"
#include "core/state/DailyWheelData.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenPolls = 30;
constexpr int64_t kChatCredentialsSeconds = 3600;

void ReadFlags(const Json& answer) {
    StaticData.hasBoyfriendAction = answer.TryGetBool("boyfriend_available_action");
    StaticData.hasBoutiqueCollectionFreeTry = answer.TryGetBool("has_collections_free_try");
    StaticData.hasFashionMachineDollarsAction = answer.TryGetBool("has_fashion_machine_dollars_action");
    StaticData.hasLuckyCardsDollarsAction = answer.TryGetBool("has_lucky_cards_dollars_action");
    StaticData.hasNewMailMessages = answer.TryGetBool("has_new_messages");
    StaticData.hasNewProfileComment = answer.TryGetBool("has_new_profile_comment");
    StaticData.canActivateInGuildShow = answer.TryGetBool("can_activate_element_in_guild_show");
    StaticData.hasNotParticipatedInGuildAttack = answer.TryGetBool("has_not_participate_in_guild_attack");
    StaticData.hasUnclaimedVipGift = answer.TryGetBool("has_unclaimed_vip_gift_rewards");
    StaticData.isPetTrainAvailable = answer.TryGetBool("pet_available_train");
    StaticData.hasPetAvailableInStore = answer.TryGetBool("has_available_pets_in_store");
    StaticData.hasPopularityAction = answer.TryGetBool("has_popularity_action");
    StaticData.unclaimedDailyQuestsCount = answer.TryGetInt("daily_quests_tasks_for_claim");
    StaticData.unclaimedDailyChestsCount = answer.TryGetInt("daily_quests_chests_for_claim");
    StaticData.unclaimedFashionSeasonsChestCount = answer.TryGetInt("total_unclaimed_chests_count");
    PlayerData.haveMaxIncome = answer.TryGetBool("max_apartment_income");
    DailyWheelData.canSpinWheel = answer.TryGetBool("has_active_wheel_spin");

    // Events and achievements are touched only when the answer carries them; otherwise their
    // earlier values stay.
    if (const Json& events = answer["events_notifications"]; !events.IsAbsent()) {
        EventsData.PopulateEventsNotification(events);
    }
    if (const Json& counts = answer["unclaimed_achievements_info"]; !counts.IsAbsent()) {
        // Counts the achievements that have something to claim, not the sum of their counts: 3, 0
        // and 1 give 2. Starting from zero keeps one poll from adding to the last.
        StaticData.unnclaimedAchievementsCount = 0;
        for (const auto& [id, count] : counts.Members())
            StaticData.unnclaimedAchievementsCount += ParseInt(count.Text()) > 0;
    }
}

// Needs a token and a scene other than the login and splash ones; an empty scene name means no.
bool IsInGame() {
    const std::string& scene = GUIManager::instance->currentScene;
    return !PlayerData.token.empty() && !scene.empty() && scene != "Login" && scene != "Splash";
}

} // namespace

REGISTER_COMPONENT(BadgePoll);

void BadgePoll::OnFixedStep() {
    if (SecondsSinceStart() - lastTimeNotificationsUpdated > kSecondsBetweenPolls) Poll();
}

void BadgePoll::Poll() {
    // Set before the check, so a poll skipped outside the game also waits the full 30 seconds
    // instead of trying again at each step.
    lastTimeNotificationsUpdated = SecondsSinceStart();
    if (!IsInGame()) return;
    WebCom::instance->Request(session->login, "home/notifications/all", {},
                              [this](const Json& answer) { OnFlags(answer); });
}

void BadgePoll::OnFlags(const Json& answer) {
    // An answer without members leaves the flags and marks as they were.
    if (answer.Members().empty()) return;
    ReadFlags(answer);

    GUIManager& shell = *GUIManager::instance;
    if (!TutorialData.isEnabled) {
        RenewChatCredentials();
        shell.UpdateFooterNotifications();
        shell.UpdateFashionPointsNotification();
    }
    shell.OnNotificationsDataUpdate();
}

void BadgePoll::RenewChatCredentials() {
    // With a timestamp of 10000, nothing is asked before 13600.
    if (ServerTime::GetTime() < StaticData.chatSockConnectionTimestamp + kChatCredentialsSeconds) return;
    WebCom::instance->Request(session->login, "chat/get/token", {}, [](const Json& answer) {
        // A refusal is a record too, but it holds no credentials: it leaves the chat's own, without an error.
        if (answer.Has("timestamp") && answer.Has("hash")) StaticData.ParseChatSocketConnectionData(answer);
    });
}

} // namespace velmora
