/*
 * Plans local notifications that remind the player of full energies, free tries and offers about
 * to end. The public schedulers work out a delay in seconds and hand it to `Schedule`, which
 * cancels the pending notification of that kind, builds the texts and payload and sends the new
 * one. The system's id is kept in the preferences under a key of its kind, so that a later run of
 * the game can still cancel it. `kReminders` links each kind to that key and to its texts. When a
 * notification has opened the game, `CheckForNotificationData` passes its payload on.
 */
#include "store/notifications/NotificationManager.h"

#include <array>

#include "base/Log.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/Random.h"
#include "platform/Platform.h"
#include "platform/services/LocalNotifications.h"

namespace velmora {
namespace {

using enum NotificationType;

constexpr int kShortestDelay = 60;
// 48 hours, or 172800 seconds.
constexpr int kDiscountWarningTime = 48 * 60 * 60;
constexpr int kInactivityVariants = 4;

struct Reminder {
    /// Holds the system's id of the pending notification.
    const char* preference;
    // For the inactivity kind both tags end in an underscore and are completed by the number of a
    // variant.
    const char* titleTag;
    const char* messageTag;
};

/// In the order of `NotificationType`.
constexpr auto kReminders = std::to_array<Reminder>({
    {"notification_inactivity", "notification_title_inactivity_", "notification_message_inactivity_"},
    {"notification_energy_full", "notification_title_energy_full", "notification_message_energy_full"},
    {"notification_event_teleport_try", "notification_title_teleport_try", "notification_message_teleport_try"},
    {"notification_gifts_free_open", "notification_title_gifts_free_open", "notification_message_gifts_free_open"},
    {"notification_gifts_discount_end", "notification_title_gifts_discount_end",
     "notification_message_gifts_discount_end"},
    {"notification_event_superheroes_free_turn", "notification_title_superheroes_turn",
     "notification_message_superheroes_turn"},
    {"notification_event_superheroes_free_challenge", "notification_title_superheroes_turn",
     "notification_message_superheroes_challenge"},
    {"notification_event_solitaire_free_card", "notification_title_solitaire_free_card",
     "notification_message_solitaire_card"},
    {"notification_event_board_reset", "notification_title_event_board_reset",
     "notification_message_event_board_reset"},
    {"notification_event_lal_free_life", "notification_title_event_lal_free_life",
     "notification_message_event_lal_free_life"},
    {"notification_slotmachine_spins_recharged", "notification_title_event_slotmachine_spins_recharged",
     "notification_message_event_slotmachine_spins_recharged"},
    {"notification_event_solitaire_free_deck", "notification_title_solitaire_free_deck",
     "notification_message_solitaire_free_deck"},
    {"notification_event_maps_free_square", "notification_title_maps_free_square",
     "notification_message_maps_free_square"},
    {"notification_event_box_free_try", "notification_title_box_free_try", "notification_message_box_free_try"},
    {"notification_boutique_collections_free_draw", "notification_title_boutique_free_draw",
     "notification_message_boutique_free_draw"},
    {"notification_pageant_energy_full", "notification_title_pageant_energy_full",
     "notification_message_pageant_energy_full"},
    {"notification_expiring_deal", "notification_title_expiring_deal", "notification_message_expiring_deal"},
});

// Uses the type's number as the index, so a new kind needs its entry at the same position. A type
// beyond the table throws instead of reading past its end.
const Reminder& ReminderOf(NotificationType type) {
    return kReminders.at(static_cast<size_t>(type));
}

int Send(const LocalNotification& notification) {
    LocalNotifications& service = Platform::Current().notifications;
    const std::string channel = NotificationManager::AndroidNotificationsChannelId;
    // Android 8 and later do not show a notification whose channel has not been created, so it is
    // registered before the first one is sent.
    if (!service.HasChannel(channel)) {
        service.RegisterChannel({.id = channel,
                                 .name = "Velmora Channel",
                                 .description = "Game Notifications",
                                 .importance = 4,
                                 .hasLights = true,
                                 .hasVibration = true});
    }
    return service.Send(notification, channel);
}

/// `variant` ends the tags of a kind that has several texts.
void Schedule(NotificationType type, int64_t delay, const std::string& eventId = {}, const std::string& variant = {}) {
    // Must come before the new id is stored: that overwrites the old id, and the notification it
    // names could no longer be cancelled.
    NotificationManager::CancelNotificationByType(type);
    // Also catches zero and negative delays, which callers pass when the moment is past or the
    // energy is already full.
    if (delay < kShortestDelay) return;

    // The payload counts kinds from 1, while the enum's values index the table from 0: the first
    // kind is sent as "1".
    Json::Object payload{{"notifId", std::to_string(static_cast<int>(type) + 1)}};
    if (!eventId.empty()) payload["eventId"] = eventId;
    const Reminder& reminder = ReminderOf(type);
    // The fire time is a moment on the Unix clock, so the delay is added to the present time.
    const int id = Send({.title = Translate(reminder.titleTag + variant),
                         .text = Translate(reminder.messageTag + variant, PlayerData.lady_name),
                         .fireTime = Utilities::GetUnixTimestamp() + delay,
                         .intentData = Json(payload).Serialize(),
                         .smallIcon = "notify_icon_small",
                         .largeIcon = "notify_icon_big"});
    // An id of 0 is not stored.
    if (id != 0) Platform::Current().preferences.SetInt(reminder.preference, id);
}

// `nextPointTime` is a moment on the `SecondsSinceStart` clock and not a duration. With 7 of 10
// points, the next one due in 120 seconds and 300 seconds for each point, the result is 120 + 300
// * 2 = 720.
int64_t SecondsUntilFull(int energy, int maxEnergy, double nextPointTime, int pointFillTime) {
    // The 0 makes `Schedule` cancel the old reminder and send none.
    if (energy >= maxEnergy) return 0;
    // The next point is left out here, since the time until it is counted on its own. The 64-bit
    // type also keeps the multiplication below from overflowing an int.
    const int64_t laterPoints = int64_t{maxEnergy} - energy - 1;
    return static_cast<int64_t>(nextPointTime - SecondsSinceStart()) + pointFillTime * laterPoints;
}

} // namespace

void NotificationManager::ScheduleForInactivity() {
    // The texts are numbered from 1, hence the addition to a roll that starts at 0.
    Schedule(Inactivity, InactivityTime, {}, std::to_string(1 + Random::Range(0, kInactivityVariants)));
}

// Works from the energy as it stands now, so it has to be called again after the energy changes
// for the reminder to stay right.
void NotificationManager::ScheduleForFullEnergy() {
    Schedule(EnergyFull, SecondsUntilFull(PlayerData.arenaEnergy, PlayerData.maxArenaEnergy,
                                          PlayerData.arenaEnergyTimeLeft, PlayerData.arenaEnergyPointFillTime));
}

// The same reckoning as for the arena's energy, but a kind of its own, so both reminders can be
// pending together.
void NotificationManager::ScheduleForFullPageantEnergy() {
    Schedule(PageantEnergyFull,
             SecondsUntilFull(PlayerData.beauty_pageant_energy, PlayerData.beauty_pageant_max_energy,
                              PlayerData.beauty_pageant_energy_time, PlayerData.beauty_pageant_energy_fill_time));
}

// As in the other event schedulers, `seconds` counts from now, and `eventId` travels in the
// payload so that the opened game can tell which event is meant. An empty id is left out.
void NotificationManager::ScheduleTeleportEventTry(int seconds, const std::string& eventId) {
    Schedule(EventTeleportTry, seconds, eventId);
}

void NotificationManager::ScheduleGiftsFreeOpen(int seconds, const std::string& eventId) {
    Schedule(EventGiftsFreeOpen, seconds, eventId);
}

void NotificationManager::ScheduleGiftsDiscountEnd(int seconds, const std::string& eventId) {
    // A discount with 72 hours left is announced in 24. With 48 hours or less the delay is not
    // positive, so only the old reminder is cancelled.
    Schedule(EventGiftsDiscountEnd, int64_t{seconds} - kDiscountWarningTime, eventId);
}

void NotificationManager::ScheduleSuperheroesFreeTurn(int seconds, const std::string& eventId) {
    Schedule(EventSuperheroesFreeTurn, seconds, eventId);
}

// Shares its title with the free turn but has its own key, so neither replaces the other.
void NotificationManager::ScheduleSuperheroesFreeBossChallenge(int seconds, const std::string& eventId) {
    Schedule(EventSuperheroesFreeChallenge, seconds, eventId);
}

void NotificationManager::ScheduleSolitaireFreeCard(int seconds, const std::string& eventId) {
    Schedule(EventSolitaireFreeCard, seconds, eventId);
}

// A separate kind from the free card; scheduling one leaves the other pending.
void NotificationManager::ScheduleSolitaireFreeDeck(int seconds, const std::string& eventId) {
    Schedule(EventSolitaireFreeDeck, seconds, eventId);
}

void NotificationManager::ScheduleEventBoardReset(int seconds, const std::string& eventId) {
    Schedule(EventBoardReset, seconds, eventId);
}

void NotificationManager::ScheduleEventLevelsAndLivesFreeLife(int seconds, const std::string& eventId) {
    Schedule(EventLevelsAndLivesFreeLife, seconds, eventId);
}

void NotificationManager::ScheduleEventSlotMachineSpinsRecharged(int seconds, const std::string& eventId) {
    Schedule(EventSlotMachineSpinsRecharged, seconds, eventId);
}

void NotificationManager::ScheduleEventMapsRechargeAllTries(int seconds, const std::string& eventId) {
    Schedule(EventMapsRechargeTries, seconds, eventId);
}

void NotificationManager::ScheduleEventBoxFreeTry(int seconds, const std::string& eventId) {
    Schedule(EventBoxFreeTry, seconds, eventId);
}

// Belongs to no event, so the payload carries only the kind.
void NotificationManager::ScheduleBoutiqueFreeDrawCollections(int seconds) {
    Schedule(BoutiqueFreeDrawCollections, seconds);
}

void NotificationManager::ScheduleExpiringDeal(int timeLeft) {
    // With an hour left this fires in 30 minutes. Below 1860 seconds the delay falls under the
    // shortest one and nothing is sent.
    Schedule(ExpiringDeal, int64_t{timeLeft} - NotificationExpiringDealTimeLeft);
}

void NotificationManager::CancelNotificationByType(NotificationType type) {
    Platform& platform = Platform::Current();
    const std::string key = ReminderOf(type).preference;
    // Without a stored id there is nothing to name to the system, so a kind that was never sent is
    // skipped.
    if (platform.preferences.HasKey(key)) platform.notifications.Cancel(platform.preferences.GetInt(key));
}

void NotificationManager::ClearAllNotifications() {
    Platform::Current().notifications.CancelAll();
    // The stored ids name notifications that have just been cancelled, so they are dropped as
    // well.
    for (const Reminder& reminder : kReminders) Platform::Current().preferences.DeleteKey(reminder.preference);
}

void NotificationManager::CheckForNotificationData() {
    // A payload that cannot be read is logged and dropped, so that it does not stop the caller.
    try {
        if (const auto opening = Platform::Current().notifications.OpeningNotification()) {
            StaticData.OnNotificationSelectedGetCustomData(opening->intentData);
        }
    } catch (const std::exception& error) {
        Log::Error("The notification that opened the game cannot be read: {}", error.what());
    }
}

} // namespace velmora
