#pragma once

#include "shops/cart/CartProtocol.h"

namespace velmora {

/// The carts that the server keeps for a planning step: one for each store of a step, and the bridesmaid store's.
/// Each names its step, and the bridesmaid store also the wedding and the task.
struct PlanningCarts {
    /// For the step key's store. `discountPercent` is asked again each time the totals change.
    static CartProtocol OfStep(StoreType store, const std::string& stepKey, const std::string& partyId,
                               const std::string& cartType, std::function<int()> discountPercent);
    static CartProtocol OfBridesmaids(const std::string& partyId, const std::string& cartType,
                                      std::function<int()> discountPercent);

    /// The answer to a load: {"cart": {key: item, ...}}, with an entry for each of an item's "in_cart".
    static std::vector<ItemPtr> ParseEntries(const Json& answer, StoreType store);
};

} // namespace velmora
