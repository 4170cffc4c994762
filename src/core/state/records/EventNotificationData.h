#pragma once

#include <string>

namespace velmora {

/// Whether one running event or lucky-cards deck has a free try waiting.
struct EventNotificationData {
    enum class NotificationType { Event, LuckyCards };

    std::string id;
    bool hasFreeTry = false;
    int nextNotificationTime = 0;
    NotificationType type = NotificationType::Event;
};

} // namespace velmora
