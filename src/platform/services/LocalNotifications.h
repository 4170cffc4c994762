#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool hasLights = false;
    bool hasVibration = false;
    bool showsBadge = false;
};

/// A reminder that goes away when it is tapped.
struct LocalNotification {
    std::string title;
    std::string text;
    /// Unix seconds by the device's clock.
    int64_t fireTime = 0;
    std::string intentData;
    std::string smallIcon = {};
    std::string largeIcon = {};
};

/// Reminders that the device keeps, and shows while the game is away.
class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;

    virtual bool HasChannel(const std::string& id) const = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Returns the system's id of the notification, or 0 when it could not be scheduled.
    virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    /// What has been sent and neither cancelled nor tapped, oldest first.
    virtual std::vector<LocalNotification> Pending() const = 0;

    /// The notification by which the player opened the game, if she did.
    virtual std::optional<LocalNotification> OpeningNotification() = 0;
};

} // namespace velmora
