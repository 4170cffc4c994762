/*
 * Puts the payments and ads managers on one node that is kept across scenes, and ties the
 * notification and rating ports to the store's code. The rest of the game can then reach these
 * services through the ports alone.
 */
#include "store/StoreServices.h"

#include "core/ports/NotificationsPort.h"
#include "core/ports/Signals.h"
#include "core/state/PlayerData.h"
#include "engine/scene/Scenes.h"
#include "store/notifications/NotificationManager.h"
#include "store/purchases/PaymentsManager.h"
#include "store/rating/RateUsPopupController.h"
#include "store/videos/AdsManager.h"

namespace velmora {
namespace {

class ScheduledNotifications : public NotificationsPort {
    void ScheduleForFullEnergy() override { NotificationManager::ScheduleForFullEnergy(); }
    void ScheduleForFullPageantEnergy() override { NotificationManager::ScheduleForFullPageantEnergy(); }
    void ScheduleForInactivity() override { NotificationManager::ScheduleForInactivity(); }
    void CancelNotificationByType(NotificationType type) override {
        NotificationManager::CancelNotificationByType(type);
    }
    void CheckForNotificationData() override { NotificationManager::CheckForNotificationData(); }
};

void AskForRatingIfDue() {
    // The flag is read when the signal comes, and the popup is not even fetched unless it is set.
    if (PlayerData.shouldShowRateUs) RateUsPopupController::Instance()->Show();
}

} // namespace

// To be called once: it does not look for an earlier node, so a second call would add another with
// its own managers.
void InstallStoreServices() {
    Node* services = Scenes::Current().Root()->AddChild("StoreServices");
    Scenes::Current().KeepAcrossScenes(*services);
    services->Add<PaymentsManager>();
    services->Add<AdsManager>();

    // Static, because the port goes on using the object after this function has returned.
    static ScheduledNotifications notifications;
    Ports::notifications.Bind(services, notifications);
    Ports::onRatingMoment.Connect(services, AskForRatingIfDue);
}

} // namespace velmora
