#include "core/state/EventsData.h"

#include <algorithm>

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

void EventsState::UpdateEventNotification(const std::string& eventId, bool hasFreeTry) {
    const auto found = EventsNotificationsDictionary.find(eventId);
    if (found == EventsNotificationsDictionary.end()) return;
    found->second.hasFreeTry = hasFreeTry;
    StaticData.hasAnyEventFreeTry =
        std::ranges::any_of(EventsNotificationsDictionary, [](const auto& entry) { return entry.second.hasFreeTry; });
}

} // namespace velmora
