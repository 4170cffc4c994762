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
    /// Sets the free try of an event or deck in the table, and `StaticData.hasAnyEventFreeTry` from the whole table.
    /// An id that the table does not hold changes nothing.
    void UpdateEventNotification(const std::string& eventId, bool hasFreeTry);

    std::map<std::string, EventNotificationData> EventsNotificationsDictionary;

    /// The events panel is to go on to the boutique when it next opens.
    bool OpenBoutique = false;
    /// Set by the gifts event, which reloads after one of its gifts has been opened in the inventory.
    Action OnInventoryGiftConsume;
};

inline EventsState EventsData;

/// What the box event's scene and its collector share, which outlives both.
struct EventBoxState {
    std::string eventId;
    int boxCurrencyAmount = 0; ///< Still to collect.
    /// When the event ends, on the clock of `SecondsSinceStart`; the sign-in sets it from the events list.
    float endOfEventSinceAppStartTime = 0;
};

inline EventBoxState EventBoxData;

} // namespace velmora
