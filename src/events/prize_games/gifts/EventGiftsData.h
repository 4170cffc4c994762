#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace velmora {

/// One kind of gift of the gifts event, as "event/gifts/get/data" lists it.
struct EventGiftsItemData {
    static EventGiftsItemData Parse(const Json& item);

    int amount = 0;
    int consume_cost = 0;
    std::string id;
    /// In diamonds, which is also the emerald price; the heart price is the exchange rate times it.
    std::string price;
    /// Empty while no discount runs.
    std::string old_price;
    std::string timestamp_until_discount_end = "0";
    std::string datetime_open_free_after;
    std::string timestamp_until_free_open;
    /// The whole record, for what the client does not read.
    Json raw;
};

struct EventGiftsEventData {
    static EventGiftsEventData Parse(const Json& answer);

    int exchangeRate = 0;
    int hearts = 0;
    std::vector<EventGiftsItemData> items;
};

namespace EventGiftsRules {

/// The diamonds that the exchange field asks for: an integer of at least 1, or nothing to send.
std::optional<int> DiamondsToExchange(std::string_view input);
/// The hearts that so many diamonds buy: 0 for what is not to be sent, and for a count beyond the hearts' range.
int HeartsForInput(std::string_view input, int exchangeRate);
/// A price times the rate, or 0 when the price does not read or the product is beyond range.
int Multiplied(std::string_view price, int exchangeRate);

} // namespace EventGiftsRules
} // namespace velmora
