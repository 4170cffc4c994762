/*
 * Turns records of the events answer into plain structs for the limited tab's rows, and words the
 * wait before an early unlock. The events and decks also take a free-try flag from `EventsData`,
 * which is looked up by id while parsing. The structs hold copies, so a later change there does
 * not reach a record that is already parsed.
 */
#include "events/popup/EventsPopupData.h"

#include <algorithm>
#include <cmath>

#include "base/Decimals.h"
#include "base/Strings.h"
#include "core/state/EventsData.h"
#include "core/text/Translation.h"

namespace velmora {
namespace {

using Kind = EventNotificationData::NotificationType;

/// Seconds that may arrive as "86400", "86400.0" or a number, even one that no int holds.
int WholeSeconds(const Json& value) {
    // Text that is no number counts as 0, for which an event's row starts no countdown. The
    // fraction is dropped: "90.7" gives 90.
    return SaturatedInt(std::trunc(ParseDouble(value.Text()).value_or(0)));
}

} // namespace

EventsPopupEventData EventsPopupEventData::Parse(const Json& event) {
    EventsPopupEventData data{
        .id = event.At("id").Text(),
        .type = event.At("type").Text(),
        .typeTranslated = event.TryGetString("typeTranslated"),
        .endsOn = event.TryGetString("ended_on"),
        .title = event.At("title").Text(),
        .timeLeft = WholeSeconds(event.At("time_left")),
        .thumbUrl = event.TryGetString("icon"),
        .hasNFT = event.TryGetBool("has_nft"),
        .availableNFTs = event.TryGetInt("nft_available_counter"),
    };
    // Needs `data.id`, so it follows the initializer. The flag comes from the shared state, not
    // from this record.
    data.hasFreeTry = EventsData.HasFreeTry(data.id, Kind::Event);
    return data;
}

EventsPopupLimitedDeckData EventsPopupLimitedDeckData::ParseLimitedDeckData(const Json& deck) {
    EventsPopupLimitedDeckData data{
        .id = deck.TryGetString("id"),
        .title = deck.TryGetString("name"),
        .typeTranslated = deck.TryGetString("type_translated"),
        .thumbUrl = deck.TryGetString("icon"),
        .timeLeft = deck.TryGetInt("time_left"),
        .endsOn = deck.TryGetString("ended_on"),
    };
    // Looked up under the lucky-cards kind, where an event uses its own kind.
    data.hasFreeTry = EventsData.HasFreeTry(data.id, Kind::LuckyCards);
    return data;
}

EventsPopupLimitedData EventsPopupLimitedData::Parse(const Json& pet) {
    // Just the text "1" counts as owned; other text gives false.
    return {.id = pet.At("id").Text(),
            .title = pet.At("name").Text(),
            .typeTranslated = pet.TryGetString("typeTranslated"),
            .isOwned = pet.At("is_owned").Text() == "1",
            .timeLeft = pet.At("time_left").AsInt(),
            .endsOn = pet.At("to_date").Text()};
}

EventsPopupSpecialOfferData EventsPopupSpecialOfferData::Parse(const Json& offer) {
    // The seconds keep their fraction here, and the offer's row rounds them up. Text that is no
    // number gives 0.
    return {.id = offer.At("id").Text(),
            .timeLeft = static_cast<float>(ParseDouble(offer.At("time_left").Text()).value_or(0)),
            .title = offer.At("name_translated").Text(),
            .type = offer.TryGetInt("type", 1),
            .typeTranslated = offer.TryGetString("typeTranslated")};
}

std::string EarlyUnlockWait(const std::string& earlyUnlockAfter) {
    const int seconds = static_cast<int>(ParseDouble(earlyUnlockAfter).value_or(0));
    // 100800 seconds give 1 day, 28 % 24 = 4 hours and 0 minutes.
    const int days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60;
    const auto pair = [](int first, const char* firstTag, int second, const char* secondTag) {
        return fmt::format("  {} {} {} {}", first, Translate(firstTag), second, Translate(secondTag));
    };
    // The largest unit that is not 0 goes with the next one down, and the rest is dropped: 3725
    // seconds read as 1 hour 2 minutes, without the 5 seconds. The second number may be 0, as in 1
    // day 0 hours.
    if (days > 0) return pair(days, "global_time_days", hours, "global_time_hours");
    if (hours > 0) return pair(hours, "global_time_hours", minutes, "global_time_minutes");
    if (minutes > 0) return pair(minutes, "global_time_minutes", seconds % 60, "global_time_seconds");
    return fmt::format("  {} {}", seconds, Translate("global_time_seconds"));
}

} // namespace velmora
