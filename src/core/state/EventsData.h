#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "core/state/records/EventNotificationData.h"

namespace velmora {

/// The badges of the running events.
struct EventsState {
    /// Replaces the table by the poll's "events_notifications" and sets `StaticData.hasAnyEventFreeTry` from it.
    /// Anything but a list empties the table.
    void PopulateEventsNotification(const Json& list);

    std::map<std::string, EventNotificationData> EventsNotificationsDictionary;
    float endOfEventSinceAppStartTime = 0; ///< When the box event ends, in real seconds since start.
};

inline EventsState EventsData;

} // namespace velmora
