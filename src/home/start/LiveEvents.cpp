/*
 * Routes the game socket's global events to the code that handles them. SubscribeToSocketEvents
 * hands SubscribeAll to the socket to run once connected, and each subscription then pairs an
 * event name with a plain function taking the JSON payload. GUIManager::instance is read as the
 * owner both times, so the shell must exist before this is called.
 */
#include "home/start/LiveEvents.h"

#include "core/net/GameSocketManager.h"
#include "core/ports/Signals.h"
#include "core/state/records/PopularityNotifications.h"
#include "shell/GUIManager.h"
#include "store/offers/DealRewardsPopupController.h"

namespace velmora {
namespace {

void OnDiceNftsUpdate(const Json& payload) {
    Ports::OnNftsUpdateHandlers(payload);
}

// A payload without the "achievement" member is dropped; otherwise only that member is passed on,
// not the whole payload.
void OnAchievementCompleted(const Json& payload) {
    if (payload.Has("achievement")) GUIManager::instance->ParseAchievementsData(payload["achievement"]);
}

void OnShowDealRewards(const Json& payload) {
    // Any status other than 1 opens nothing.
    if (payload.TryGetInt("status") == 1) DealRewardsPopupController::Open(payload);
}

// The shell owns the handlers, since they outlive the home screen.
void Subscribe(const std::string& eventName, void (*handler)(const Json&)) {
    GameSocketManager::Instance->SubscribeToEvent(eventName, {GUIManager::instance, handler},
                                                  GameSocketManager::SubscribedEventType::Global);
}

void SubscribeAll() {
    Subscribe("available_nft_tokens", OnDiceNftsUpdate);
    Subscribe("update_popularity_notifications", PopularityNotifications::ParseStatsNotifications);
    Subscribe("achievement_completed", OnAchievementCompleted);
    Subscribe("show_deal_rewards", OnShowDealRewards);
}

} // namespace

void SubscribeToSocketEvents() {
    GameSocketManager::Instance->WhenConnected({GUIManager::instance, [] { SubscribeAll(); }});
}

} // namespace velmora
