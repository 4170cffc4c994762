#pragma once

#include <map>
#include <string>

#include "base/Callback.h"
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

    /// The events panel is to go on to the boutique when it next opens.
    bool OpenBoutique = false;
    /// Set by the gifts event, which reloads after one of its gifts has been opened in the inventory.
    Action OnInventoryGiftConsume;
};

inline EventsState EventsData;

} // namespace velmora
