/*
 * Keeps the table of event badges together with `StaticData.hasAnyEventFreeTry`, which sums up the
 * free tries in it. A poll rebuilds both, while a game's own report changes one badge, so a change
 * to the table must bring the flag up to date too. The event types live apart, in
 * `StaticData.eventIdToType`, where the current event's id is looked up for a scene.
 */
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
        // The last of two entries with one id wins here, unlike in `ReadEventTypes`, where
        // `emplace` keeps the first.
        EventsNotificationsDictionary[badge.id] = badge;
        if (badge.hasFreeTry) StaticData.hasAnyEventFreeTry = true;
    }
}

bool EventsState::UpdateEventNotification(const std::string& eventId, bool hasFreeTry) {
    const auto entry = EventsNotificationsDictionary.find(eventId);
    if (entry == EventsNotificationsDictionary.end()) return false;
    entry->second.hasFreeTry = hasFreeTry;
    // Worked out afresh, since another badge may still hold a free try: with two free, using up
    // one leaves the flag true.
    StaticData.hasAnyEventFreeTry =
        std::ranges::any_of(EventsNotificationsDictionary, [](const auto& each) { return each.second.hasFreeTry; });
    return true;
}

bool EventsState::HasFreeTry(const std::string& id, EventNotificationData::NotificationType type) const {
    const auto entry = EventsNotificationsDictionary.find(id);
    return entry != EventsNotificationsDictionary.end() && entry->second.type == type && entry->second.hasFreeTry;
}

void EventsState::ReadEventTypes(const Json& events) {
    StaticData.eventIdToType.clear();
    for (const auto& [key, event] : events.Members())
        StaticData.eventIdToType.emplace(event.At("id").Text(), event.At("type").Text());
}

std::optional<std::string> EventsState::CurrentEventOfType(std::string_view type) {
    const auto entry = StaticData.eventIdToType.find(StaticData.currentEventId);
    if (entry == StaticData.eventIdToType.end() || entry->second != type) return std::nullopt;
    return StaticData.currentEventId;
}

} // namespace velmora
