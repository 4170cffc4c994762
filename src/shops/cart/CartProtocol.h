#pragma once

#include "avatar/items/ItemBase.h"
#include "core/net/PostFields.h"
#include "core/state/records/Places.h"

namespace velmora {

/// How to speak to one of the two carts that the server keeps: the pet store's, or that of all other stores.
struct CartProtocol {
    static const CartProtocol& Of(StoreType store);

    const char* loadRoute;
    const char* addRoute;
    const char* removeRoute;
    const char* clearRoute;
    const char* checkoutRoute;

    /// For the routes about the whole cart, and for those about one entry.
    PostFields cartFields;
    PostFields (*entryFields)(const ItemBase& entry);

    /// From the answer to a load: an entry for each item and colour.
    std::vector<ItemPtr> (*parseEntries)(const Json& answer);
};

} // namespace velmora
