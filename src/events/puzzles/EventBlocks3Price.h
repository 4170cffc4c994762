#pragma once

#include <map>
#include <vector>

#include "base/Json.h"
#include "core/state/records/Price.h"
#include "events/puzzles/BlockPuzzleRules.h"

namespace velmora {

/// A package that a block puzzle sells.
struct EventBlocks3Price {
    int price = 0;
    int amount = 0;
    Resource priceCurrency = Resource::Diamonds;

    Price AsPrice() const { return {priceCurrency, price}; }
};

using PuzzlePrices = std::map<ResourceLevelAndLives, std::vector<EventBlocks3Price>>;

namespace PuzzlePricesAnswer {

/// The prices answer: per resource key an object of package amounts to {"price", "currency"}, in its order. Where a
/// key is `diamondsOnly` it holds "price" alone.
PuzzlePrices Read(const Json& answer, const std::map<std::string, ResourceLevelAndLives>& keys, bool diamondsOnly);
/// The packages as the kit's price bubbles read them.
Json ToBubbles(const std::vector<EventBlocks3Price>& packages);

} // namespace PuzzlePricesAnswer
} // namespace velmora
