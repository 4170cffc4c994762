/*
 * Builds the request bodies for loading the map, refreshing its timers and prices, and entering,
 * leaving, unlocking and playing a zone. Each public function joins an operation name, a fixed
 * text and a set of integer variables through Operation and Ids; nothing is sent from here. The
 * texts are put together at compile time from neighbouring string literals and the field macros,
 * which are undefined again once the last text is built. A name has to agree in three places: the
 * text, the operation name and the variables.
 */
#include "events/map/EventMapsGraphQLQueries.h"

#include <string>
#include <utility>

namespace velmora {
namespace {

// The texts go out byte for byte as the server has them stored: lines end in CR LF, the last "}" in nothing, and
// the few odd indentations and blanks are theirs.

// The price of opening a square, and a zone's final and regular rewards, are asked for with the same fields in
// several texts.
#define PRICE_INFO_FIELDS         \
    "        promo_time_left\r\n" \
    "        price {\r\n"         \
    "          credits\r\n"       \
    "          emeralds\r\n"      \
    "          dollars\r\n"       \
    "        }\r\n"               \
    "        old_price {\r\n"     \
    "          credits\r\n"       \
    "          emeralds\r\n"      \
    "          dollars\r\n"       \
    "        }\r\n"               \
    "      }\r\n"

// Ends with the brace that closes the reward list, so a text writes just the opening line, such as
// "final {", before it. ParseRewardThumbData reads id, type, thumb, default_color, fashion_points,
// owned_amount and total_amount from these; without total_amount each reward would count as one
// piece.
#define ZONE_REWARD_FIELDS                 \
    "          id\r\n"                     \
    "          name\r\n"                   \
    "          num\r\n"                    \
    "          type\r\n"                   \
    "          type_name\r\n"              \
    "          min_level\r\n"              \
    "          modelref\r\n"               \
    "          default_color\r\n"          \
    "          price\r\n"                  \
    "          currency\r\n"               \
    "          status\r\n"                 \
    "          remove_body_parts_flag\r\n" \
    "          purchasable\r\n"            \
    "          html_indexes\r\n"           \
    "          html_image\r\n"             \
    "          item_type\r\n"              \
    "          flags\r\n"                  \
    "          fashion_points\r\n"         \
    "          total_amount\r\n"           \
    "          thumb\r\n"                  \
    "          is_promoted\r\n"            \
    "          zone_id\r\n"                \
    "          reward_type\r\n"            \
    "          owned_amount\r\n"           \
    "        }\r\n"

// A zone's state and the price of unlocking it are asked for alike when the map first loads and when it is brought up
// to date.
#define ZONE_STATE_FIELDS         \
    "      id\r\n"                \
    "      name\r\n"              \
    "      is_boyfriend_zone\r\n" \
    "      is_locked\r\n"         \
    "      is_completed\r\n"      \
    "      time_left_until_unlocked\r\n"

// Brings both its opening and its closing brace, unlike PRICE_INFO_FIELDS, which closes a block
// that the text must open, and ZONE_STATE_FIELDS, which has no braces at all. Check this when
// moving a macro within a text, or the braces no longer pair up.
#define UNLOCK_PRICE_FIELDS    \
    "      unlock_price {\r\n" \
    "        emeralds\r\n"     \
    "        credits\r\n"      \
    "        dollars\r\n"      \
    "      }\r\n"

// Asks for every key that the EventMapStageData constructor reads, so a field dropped here has to
// be dropped there too. The price macro closes open_square_price_info and each reward macro closes
// its own list; the four braces at the end close rewards, ZonesInfo, maps and the query.
constexpr char kInitialMapsEventData[] =
    "query MapsEventData($eventId: Int!) {\r\n"
    "  maps(eventId: $eventId) {\r\n"
    "    TotalRewardsCount {\r\n"
    "      total\r\n"
    "      owned\r\n"
    "    }\r\n"
    "    LadyTriesInfo {\r\n"
    "      emerald_tries_amount\r\n"
    "      max_emerald_tries_amount\r\n"
    "      time_until_regenerate_emerald_try\r\n"
    "    }\r\n"
    "    EventInfo {\r\n"
    "      id\r\n"
    "      title\r\n"
    "      type\r\n"
    "      started_on\r\n"
    "      ended_on\r\n"
    "      timeleft\r\n"
    "      emerald_open_square_interval\r\n"
    "      active_zone_id\r\n"
    "    }\r\n"
    "    ZonesInfo {\r\n" ZONE_STATE_FIELDS "      open_square_price_info {\r\n" PRICE_INFO_FIELDS UNLOCK_PRICE_FIELDS
    "      total_rewards_count {\r\n"
    "        total\r\n"
    "        owned\r\n"
    "      }\r\n"
    "      rewards {\r\n"
    "        final {\r\n" ZONE_REWARD_FIELDS "        regular {\r\n" ZONE_REWARD_FIELDS
    "      }\r\n"
    "    }\r\n"
    "  }\r\n"
    "}";

// Leaves out total_rewards_count and rewards, which the EventMapStageData constructor reads, so
// its zones suit an update of existing records rather than new ones. The two price objects have
// the shape that UpdateZoneUnlockPriceData and UpdatePricePerSquareData take.
constexpr char kUpdateMapsEventData[] =
    "query MapsEventData($eventId: Int!) {\r\n"
    "  maps(eventId: $eventId) {\r\n"
    "    LadyTriesInfo {\r\n"
    "        emerald_tries_amount\r\n"
    "        max_emerald_tries_amount\r\n"
    "        time_until_regenerate_emerald_try\r\n"
    "      }\r\n"
    "    EventInfo {\r\n"
    "      id\r\n"
    "      timeleft\r\n"
    "      active_zone_id\r\n"
    "    }\r\n"
    "    ZonesInfo {\r\n" ZONE_STATE_FIELDS UNLOCK_PRICE_FIELDS "      open_square_price_info {\r\n" PRICE_INFO_FIELDS
    "    }\r\n"
    "  }\r\n"
    "}";

// Asks for the three tries fields that EventsHeaderView::UpdateHeaderTimers reads by these names.
// The event id is a plain Int here and in the other mutations, while the two queries declare it as
// Int!, which GraphQL does not let be null.
constexpr char kRefreshFreeTries[] =
    "mutation RefreshFreeTriesMutation($eventId: Int) {\r\n"
    "  maps {\r\n"
    "    RefreshFreeTriesMutation (eventId: $eventId) {\r\n"
    "      emerald_tries_amount\r\n"
    "      max_emerald_tries_amount\r\n"
    "      time_until_regenerate_emerald_try\r\n"
    "    }\r\n"
    "  }\r\n"
    "}";

// The operation is called MapsEnterZoneMutation, but the field inside it is EnterZoneMutation. The
// first goes into OperationName; the second is the key under "maps" in the answer.
constexpr char kEnterZone[] =
    "mutation MapsEnterZoneMutation($eventId: Int, $zoneId: Int) {\r\n"
    "  maps {\r\n"
    "    EnterZoneMutation(eventId: $eventId, zoneId: $zoneId) {\r\n"
    "      is_completed\r\n"
    "      map {\r\n"
    "        is_opened\r\n"
    "      }\r\n"
    "    }\r\n"
    "  }\r\n"
    "}";

// The ExitZoneMutation line is indented by three blanks where its neighbours have four. GraphQL
// ignores the difference, but the text must keep it to stay equal to the stored one.
constexpr char kExitZone[] =
    "mutation MapsExitZone($eventId: Int, $zoneId: Int) {\r\n"
    "  maps {\r\n"
    "   ExitZoneMutation(eventId: $eventId, zoneId: $zoneId) {\r\n"
    "      is_completed\r\n"
    "    }\r\n"
    "  }\r\n"
    "}";

// Answers with a status and a message and no zone fields, so the zone's new state has to come from
// one of the map queries.
constexpr char kUnlockZone[] =
    "mutation MapsUnlockZone($eventId: Int, $zoneId: Int) {\r\n"
    "  maps {\r\n"
    "    UnlockZoneMutation(eventId: $eventId, zoneId: $zoneId) {\r\n"
    "      status\r\n"
    "      message\r\n"
    "    }\r\n"
    "  }\r\n"
    "}";

// Returns the square price of one zone in the same shape as the map queries do, so the object fits
// UpdatePricePerSquareData unchanged.
constexpr char kRefreshDiscountedPrices[] =
    "mutation RefreshDiscountedPrices ($eventId: Int, $zoneId: Int) {\r\n"
    "  maps {\r\n"
    "    RefreshDiscountMutation (eventId: $eventId, zoneId: $zoneId) {\r\n"
    "      open_square_price_info {\r\n" PRICE_INFO_FIELDS
    "    }\r\n"
    "  }\r\n"
    "}";

// An opened square's rewards and the zone's final rewards are asked for with the same fields.
#define SQUARE_REWARD_FIELDS               \
    "        id\r\n"                       \
    "        type\r\n"                     \
    "        amount\r\n"                   \
    "        tooltip\r\n"                  \
    "        item {\r\n"                   \
    "          color\r\n"                  \
    "          type_name\r\n"              \
    "          default_color\r\n"          \
    "          fashion_points\r\n"         \
    "          flags\r\n"                  \
    "          html_image\r\n"             \
    "          html_indexes\r\n"           \
    "          item_type\r\n"              \
    "          modelref\r\n"               \
    "          name\r\n"                   \
    "          total_amount\r\n"           \
    "          owned_amount\r\n"           \
    "          remove_body_parts_flag\r\n" \
    "          thumb\r\n"                  \
    "          tooltip\r\n"                \
    "          type\r\n"                   \
    "          item_type\r\n"              \
    "          won_color\r\n"              \
    "          size_available\r\n"         \
    "          data {\r\n"                 \
    "            size\r\n"                 \
    "            num\r\n"                  \
    "            color\r\n"                \
    "          }\r\n"                      \
    "          min_level\r\n"              \
    "          price\r\n"                  \
    "          currency\r\n"               \
    "          status\r\n"                 \
    "          purchasable\r\n"            \
    "          zone_id\r\n"                \
    "          reward_type\r\n"            \
    "        }\r\n"                        \
    "      }\r\n"

// One answer carries the tries left, the next square's price and both reward lists, so opening a
// square needs no second request for them. SQUARE_REWARD_FIELDS closes the item and then the list
// around it. It names item_type twice; GraphQL merges equal fields, so each item has it once in
// the answer.
constexpr char kOpenSquare[] =
    "mutation MapsOpenSquare($eventId: Int, $zoneId: Int, $positionX: Int, $positionY: Int) {\r\n"
    "  maps {\r\n"
    "    OpenGridBoxMutation(eventId: $eventId, zoneId: $zoneId, positionX: $positionX, positionY: $positionY) {\r\n"
    "      lady_tries_info {\r\n"
    "        emerald_tries_amount\r\n"
    "        max_emerald_tries_amount\r\n"
    "        time_until_regenerate_emerald_try\r\n"
    "      }\r\n"
    "     open_square_price_info {\r\n" PRICE_INFO_FIELDS
    "      squares_left_for_open\r\n"
    "      status\r\n"
    "      warning_messages\r\n"
    "      rewards {\r\n" SQUARE_REWARD_FIELDS "      final_rewards {\r\n" SQUARE_REWARD_FIELDS
    "    }\r\n"
    "  }\r\n"
    "}";

// Each name must match a variable declared in the text, without its "$". The pairs {"eventId", 12}
// and {"zoneId", 3} become an object with those two integer members; a repeated name would keep
// the last value.
Json::Object Ids(std::initializer_list<std::pair<const char*, int>> values) {
    Json::Object variables;
    for (const auto& [name, value] : values) variables[name] = value;
    return variables;
}

// The name must be that of the operation in the query text, since a GraphQL server uses it to pick
// the operation to run. Each call makes its own string from the constant text and moves it into
// the result.
GraphQueryObject Operation(const char* name, std::string query, Json::Object variables) {
    return {.OperationName = name, .Query = std::move(query), .Variables = std::move(variables)};
}

#undef SQUARE_REWARD_FIELDS
#undef ZONE_REWARD_FIELDS
#undef PRICE_INFO_FIELDS
#undef UNLOCK_PRICE_FIELDS
#undef ZONE_STATE_FIELDS

} // namespace

// The text declares $eventId as required, and it is the one variable this query takes.
GraphQueryObject EventMapsGraphQLQueries::GetMapsZonesInitialData(int currentEventId) {
    return Operation("MapsEventData", kInitialMapsEventData, Ids({{"eventId", currentEventId}}));
}

// Sends the same operation name and variables as GetMapsZonesInitialData, so for one event the two
// requests differ in their text alone. Code that tells requests apart by name would take them for
// the same.
GraphQueryObject EventMapsGraphQLQueries::GetMapsZonesUpdateTimersData(int currentEventId) {
    return Operation("MapsEventData", kUpdateMapsEventData, Ids({{"eventId", currentEventId}}));
}

// Takes no zone: the tries are asked for by event.
GraphQueryObject EventMapsGraphQLQueries::GetUpdatedResourceTimers(int currentEventId) {
    return Operation("RefreshFreeTriesMutation", kRefreshFreeTries, Ids({{"eventId", currentEventId}}));
}

// This operation name ends in "Mutation", while those for leaving and unlocking do not; each
// follows its own text.
GraphQueryObject EventMapsGraphQLQueries::MapsEnterZone(int currentEventId, int currentZoneId) {
    return Operation("MapsEnterZoneMutation", kEnterZone,
                     Ids({{"eventId", currentEventId}, {"zoneId", currentZoneId}}));
}

// Both ids are plain integers, so swapped arguments would still compile; the event comes first
// here, as in the other functions that take a zone.
GraphQueryObject EventMapsGraphQLQueries::MapsExitZone(int eventId, int zoneId) {
    return Operation("MapsExitZone", kExitZone, Ids({{"eventId", eventId}, {"zoneId", zoneId}}));
}

// The name sent is the outer MapsUnlockZone, not the UnlockZoneMutation field inside it.
GraphQueryObject EventMapsGraphQLQueries::MapsUnlockZone(int eventId, int zoneId) {
    return Operation("MapsUnlockZone", kUnlockZone, Ids({{"eventId", eventId}, {"zoneId", zoneId}}));
}

// Asks for a single zone's price, so several zones need a call each.
GraphQueryObject EventMapsGraphQLQueries::GetUpdateDiscountPerSquareTimerData(int currentEventId, int currentZoneId) {
    return Operation("RefreshDiscountedPrices", kRefreshDiscountedPrices,
                     Ids({{"eventId", currentEventId}, {"zoneId", currentZoneId}}));
}

// The position goes out as given, with no range check, and under longer names: (12, 3, 4, 5) sends
// eventId 12, zoneId 3, positionX 4 and positionY 5.
GraphQueryObject EventMapsGraphQLQueries::MapOpenSquare(int eventId, int zoneId, int posX, int posY) {
    return Operation("MapsOpenSquare", kOpenSquare,
                     Ids({{"eventId", eventId}, {"zoneId", zoneId}, {"positionX", posX}, {"positionY", posY}}));
}

} // namespace velmora
