/*
 * Turns a prices answer into packages grouped by resource, and turns such a list into the JSON
 * that price bubbles take.
 */
#include "events/puzzles/EventBlocks3Price.h"

#include "base/Strings.h"

namespace velmora::PuzzlePricesAnswer {

PuzzlePrices Read(const Json& answer, const std::map<std::string, ResourceLevelAndLives>& keys, bool diamondsOnly) {
    PuzzlePrices prices;
    for (const auto& [key, resource] : keys) {
        const Json& packages = answer[key];
        // A resource without an object gets no entry at all, while one whose packages are all
        // dropped below keeps an empty list.
        if (!packages.IsObject()) continue;
        std::vector<EventBlocks3Price>& list = prices[resource];
        for (const auto& [amount, package] : packages.Members()) {
            // The amount is the member's key, not a field: "10": {"price": 5} sells 10 for 5. A
            // key that is no number becomes 0 and is dropped.
            EventBlocks3Price price{.price = package.TryGetInt("price"), .amount = ParseInt(amount).value_or(0)};
            if (!diamondsOnly) price.priceCurrency = static_cast<Resource>(package.TryGetInt("currency"));
            if (price.amount > 0) list.push_back(price);
        }
    }
    return prices;
}

Json ToBubbles(const std::vector<EventBlocks3Price>& packages) {
    Json::List bubbles;
    for (const EventBlocks3Price& package : packages) {
        Json::Object price;
        price["currency"] = Json(static_cast<int>(package.priceCurrency));
        price["amount"] = Json(package.price);
        Json::Object bubble;
        bubble["amount"] = Json(package.amount);
        bubble["price"] = Json(std::move(price));
        bubbles.emplace_back(std::move(bubble));
    }
    return Json(std::move(bubbles));
}

} // namespace velmora::PuzzlePricesAnswer
