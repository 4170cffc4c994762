/*
 * Turns the server's records into plain structs and does the price arithmetic of the gifts event.
 * The event parser builds each gift through the item parser, while the rules below work on text,
 * either typed by the player or sent as a price. Text that does not read and products out of range
 * come out as 0 or as no value, so callers need no error path of their own.
 */
#include "events/prize_games/gifts/EventGiftsData.h"

#include <limits>

#include "base/Strings.h"

namespace velmora {

EventGiftsItemData EventGiftsItemData::Parse(const Json& item) {
    // Designated initializers must follow the order in which the struct declares its fields, so a
    // new field goes at the same place in both.
    return {
        .amount = item.TryGetInt("amount"),
        .consume_cost = item.TryGetInt("consume_cost"),
        .id = item.TryGetString("id"),
        .price = item.TryGetString("price"),
        .old_price = item.TryGetString("old_price"),
        .timestamp_until_discount_end = item.TryGetString("timestamp_until_discount_end", "0"),
        .datetime_open_free_after = item.TryGetString("datetime_open_free_after"),
        .timestamp_until_free_open = item.TryGetString("timestamp_until_free_open"),
        .raw = item,
    };
}

EventGiftsEventData EventGiftsEventData::Parse(const Json& answer) {
    EventGiftsEventData data{.exchangeRate = answer.TryGetInt("exchangeRate"), .hearts = answer.TryGetInt("hearts")};
    for (const Json& item : answer["items"].Items()) data.items.push_back(EventGiftsItemData::Parse(item));
    return data;
}

namespace EventGiftsRules {
namespace {

int Product(int64_t amount, int exchangeRate) {
    // The amount is 64 bits wide, so the product of two ints cannot overflow before it is checked:
    // 50000 times 50000 gives 2500000000, which is above the int maximum of 2147483647 and so
    // returns 0.
    const int64_t hearts = amount * exchangeRate;
    if (amount < 0 || exchangeRate < 0 || hearts > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(hearts);
}

} // namespace

std::optional<int> DiamondsToExchange(std::string_view input) {
    const std::optional<int> diamonds = ParseInt(Trim(input));
    // Zero and negative counts are refused like text that is no number, so "0" gives no value and
    // "12" gives 12.
    if (!diamonds || *diamonds < 1) return std::nullopt;
    return diamonds;
}

int HeartsForInput(std::string_view input, int exchangeRate) {
    const std::optional<int> diamonds = DiamondsToExchange(input);
    return diamonds ? Product(*diamonds, exchangeRate) : 0;
}

int Multiplied(std::string_view price, int exchangeRate) {
    const std::optional<int> amount = ParseInt(Trim(price));
    return amount ? Product(*amount, exchangeRate) : 0;
}

} // namespace EventGiftsRules
} // namespace velmora
