#pragma once

#include <string>

#include "core/state/records/NotificationType.h"

namespace velmora {

/// Schedules the device's notifications that call the player back.
///
/// Each kind has one pending at most: scheduling replaces it, and a delay under a minute only cancels it.
class NotificationManager {
public:
    static constexpr int NotificationExpiringDealTimeLeft = 30 * 60;
    static constexpr int InactivityTime = 48 * 60 * 60;
    static constexpr char AndroidNotificationsChannelId[] = "velmora";

    static void ScheduleForInactivity();
    static void ScheduleForFullEnergy();
    static void ScheduleForFullPageantEnergy();

    static void ScheduleTeleportEventTry(int seconds, const std::string& eventId);
    static void ScheduleGiftsFreeOpen(int seconds, const std::string& eventId);
    /// Comes two days before the discount ends.
    static void ScheduleGiftsDiscountEnd(int seconds, const std::string& eventId);
    static void ScheduleSuperheroesFreeTurn(int seconds, const std::string& eventId);
    static void ScheduleSuperheroesFreeBossChallenge(int seconds, const std::string& eventId);
    static void ScheduleSolitaireFreeCard(int seconds, const std::string& eventId);
    static void ScheduleSolitaireFreeDeck(int seconds, const std::string& eventId);
    static void ScheduleEventBoardReset(int seconds, const std::string& eventId);
    static void ScheduleEventLevelsAndLivesFreeLife(int seconds, const std::string& eventId);
    static void ScheduleEventSlotMachineSpinsRecharged(int seconds, const std::string& eventId);
    static void ScheduleEventMapsRechargeAllTries(int seconds, const std::string& eventId);
    static void ScheduleEventBoxFreeTry(int seconds, const std::string& eventId);
    static void ScheduleBoutiqueFreeDrawCollections(int seconds);
    /// Comes half an hour before the deal ends.
    static void ScheduleExpiringDeal(int timeLeft);

    static void CancelNotificationByType(NotificationType type);
    static void ClearAllNotifications();

    /// Leaves the home screen the pending action of the notification that opened the game, if one did.
    static void CheckForNotificationData();
};

} // namespace velmora
