/*
 * Checks when local notifications are due and what opening one selects. The tests set the shared
 * player data or pass a time, call the manager, and read the pending notifications back as delays
 * from now.
 */
#include "StoreTest.h"
#include "core/text/Utilities.h"
#include "platform/services/LocalNotifications.h"
#include "store/notifications/NotificationManager.h"

namespace velmora {
namespace {

class NotificationsTest : public StoreTest {
protected:
    using Delays = std::vector<int64_t>;

    Delays Pending() const {
        Delays delays;
        for (const auto& pending : platform.notifications.Pending()) {
            delays.push_back(pending.fireTime - Utilities::GetUnixTimestamp());
        }
        return delays;
    }
};

TEST_F(NotificationsTest, EachReplacesTheLastOfItsKindUnlessItIsUnderAMinuteAway) {
    // The notice is due 1800 seconds before the deal ends. 1860 leaves exactly 60 and is kept;
    // 1859 leaves 59, so nothing is scheduled, yet the earlier notice is still removed.
    for (const auto& [timeLeft, expected] : {std::pair{5000, Delays{3200}}, {1860, {60}}, {1859, {}}}) {
        NotificationManager::ScheduleExpiringDeal(timeLeft);
        EXPECT_EQ(Pending(), expected);
    }
}

TEST_F(NotificationsTest, EnergyIsAnnouncedForWhenItsLastPointArrives) {
    PlayerData.maxArenaEnergy = 10;
    // This is a moment on the game's clock, 100.5 seconds ahead, when the next point arrives. At 7
    // of 10, two more points follow at 900 seconds each: 100 + 1800 = 1900.
    PlayerData.arenaEnergyTimeLeft = static_cast<float>(SecondsSinceStart() + 100.5);
    for (const auto& [energy, expected] : {std::pair{9, Delays{100}}, {7, {1900}}, {10, {}}}) {
        PlayerData.arenaEnergy = energy;
        NotificationManager::ScheduleForFullEnergy();
        EXPECT_EQ(Pending(), expected);
    }
}

TEST_F(NotificationsTest, OpeningFromAnEventsNotificationSelectsTheEventAndItsScene) {
    NotificationManager::ScheduleSolitaireFreeDeck(600, "42");
    Script("notification", "12");
    NotificationManager::CheckForNotificationData();
    EXPECT_EQ(StaticData.currentEventId, "42");
    EXPECT_EQ(StaticData.NotificationClicksAction, "EventSolitaire");
}

} // namespace
} // namespace velmora
