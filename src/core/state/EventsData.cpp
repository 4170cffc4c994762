#include "core/state/EventsData.h"

#include "core/state/StaticData.h"

namespace velmora {

void EventsState::PopulateEventsNotification(const Json& list) {
    using Type = EventNotificationData::NotificationType;
    EventsNotificationsDictionary.clear();
    StaticData.hasAnyEventFreeTry = false;
    for (const Json& entry : list.Items()) {
        const EventNotificationData badge{
            .id = entry.TryGetString("event_id"),
            .hasFreeTry = entry.TryGetBool("has_free_try"),
            .nextNotificationTime = entry.TryGetInt("time_to_next_notify"),
            .type = entry.TryGetString("type") == "lucky-cards" ? Type::LuckyCards : Type::Event,
        };
        EventsNotificationsDictionary[badge.id] = badge;
        if (badge.hasFreeTry) StaticData.hasAnyEventFreeTry = true;
    }
}

} // namespace velmora
