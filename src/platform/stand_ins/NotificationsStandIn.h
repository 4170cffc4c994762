#pragma once

#include "platform/services/LocalNotifications.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// Keeps notifications from run to run. It shows none; `Tap` opens the game with one.
class NotificationsStandIn : public LocalNotifications {
public:
    explicit NotificationsStandIn(StandInContext& context) : context(context) {}

    /// Taps the pending notification whose intent data, a JSON object, begins with a member of that value.
    /// Throws `std::invalid_argument` when there is none.
    void Tap(const std::string& kind);

    bool HasChannel(const std::string& id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelAll() override;
    std::vector<LocalNotification> Pending() const override;
    std::optional<LocalNotification> OpeningNotification() override;

private:
    StandInContext& context;
    std::optional<LocalNotification> opening;
};

} // namespace velmora
