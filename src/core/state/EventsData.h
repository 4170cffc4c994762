#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Callback.h"
#include "base/Json.h"
#include "core/state/records/EventNotificationData.h"

namespace velmora {

/// The badges of the running events.
struct EventsState {
    /// Replaces the table by the poll's "events_notifications" and sets `StaticData.hasAnyEventFreeTry` from it.
    /// Anything but a list empties the table.
    void PopulateEventsNotification(const Json& list);
    /// What an event game says once its free try is used, or comes back. An id that the table lacks is ignored;
    /// returns whether the id was known.
    bool UpdateEventNotification(const std::string& eventId, bool hasFreeTry);
    /// Whether the table holds a free try for that event or deck.
    bool HasFreeTry(const std::string& id, EventNotificationData::NotificationType type) const;

    /// Takes the "events" object of the events list as the table from event id to type. The first of two events
    /// with one id keeps its type.
    static void ReadEventTypes(const Json& events);
    /// The event that a scene of that type is to show: `StaticData.currentEventId`, if the last events list gave
    /// it that type.
    static std::optional<std::string> CurrentEventOfType(std::string_view type);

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
