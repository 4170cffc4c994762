#pragma once

#include "core/ports/Port.h"
#include "core/state/records/NotificationType.h"

namespace velmora {

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-parameter"

/// Local notifications, for the layers below the store.
class NotificationsPort {
public:
    virtual ~NotificationsPort() = default;

    // These three replace the pending notification of their kind, going by `PlayerData`.
    virtual void ScheduleForFullEnergy() {}
    virtual void ScheduleForFullPageantEnergy() {}
    virtual void ScheduleForInactivity() {}

    virtual void CancelNotificationByType(NotificationType type) {}
    /// Hands the data of a notification that opened the game to `StaticData`.
    virtual void CheckForNotificationData() {}
};

#pragma clang diagnostic pop

namespace Ports {
inline Port<NotificationsPort> notifications;
}

} // namespace velmora
