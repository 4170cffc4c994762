/*
 * Picks out of the events answer what other screens need before an event is opened, and puts it
 * into the shared state. NoteRunningEvents walks the events and hands each to NoteEvent, then
 * passes the first special offer to NoteSpecialOffer. The offer check builds its key from
 * PlayerData.lady_id, so the lady must already be known when this runs.
 */
#include "account/sign_in/RunningEvents.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/ports/EventsPort.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

// The type is recorded under the event's own id, and emplace keeps the first entry if an id comes
// twice. The two special types then set further state.
void NoteEvent(const Json& event) {
    const std::string type = event.At("type").Text();
    StaticData.eventIdToType.emplace(event.At("id").Text(), type);
    if (type == "box") {
        // Turns the remaining time into a point on the app's own clock: 600 left at 25 seconds
        // after the start gives 625.
        EventBoxData.endOfEventSinceAppStartTime = event.TryGetFloat("time_left") + SecondsSinceStart();
        // An event without this field leaves the flag as it was.
        Ports::events->InstantiateBoxEventCollector();
    } else if (type == "christmascalendar" && event["data"].Has("show_calendar")) {
        StaticData.shouldOpenChristmasCalendar = event["data"].TryGetBool("show_calendar");
    }
}

/// An offer opens by itself once for each lady and end date.
void NoteSpecialOffer(const Json& offer) {
    const std::string id = offer.At("id").Text();
    const std::string endDate = offer.At("end_date").Text();
    // For lady 7 and offer 12 the key is "7_SpecialOffer_12". Its value is the end date, so the
    // same offer with a new date opens again.
    const std::string key = std::to_string(PlayerData.lady_id) + "_SpecialOffer_" + id;
    Preferences& preferences = Platform::Current().preferences;
    if (preferences.HasKey(key) && preferences.GetString(key) == endDate) return;
    preferences.SetString(key, endDate);
    StaticData.specialOfferIdToOpenOnHome = id;
}

} // namespace

void NoteRunningEvents(const Json& answer) {
    if (!answer.IsObject()) return;
    try {
        const Json::Object& events = answer.At("events").Members();
        // An empty list keeps the types noted earlier; a filled one replaces them.
        if (!events.empty()) StaticData.eventIdToType.clear();
        for (const auto& [key, event] : events) NoteEvent(event);

        const Json::List& offers = answer["special_offers"].Items();
        // Later offers are not tried, even when the first has already been opened.
        if (!offers.empty()) NoteSpecialOffer(offers.front());
    } catch (const JsonError& error) {
        // Events noted before the fault stay noted, but the offers are not reached if an event
        // caused it.
        AnalyticsManager::LogError(std::string("Error on trying to check active event types. ") + error.what());
    }
}

} // namespace velmora
