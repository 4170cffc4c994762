#pragma once

#include <functional>
#include <optional>

#include "avatar/items/ItemBase.h"
#include "core/net/PostFields.h"
#include "core/state/records/Places.h"

namespace velmora {

/// How to speak to one of the carts that the server keeps: the pet store's, that of all other stores, or one that a
/// screen of a higher layer describes, such as a planning step's.
struct CartProtocol {
    using EntryFields = std::function<PostFields(const ItemBase& entry)>;

    static const CartProtocol& Of(StoreType store);

    std::string loadRoute;
    std::string addRoute;
    std::string removeRoute;
    std::string clearRoute;
    std::string checkoutRoute;

    /// For the routes about the whole cart, and for those about one entry.
    PostFields cartFields;
    EntryFields entryFields;

    /// From the answer to a load: an entry for each item and colour.
    std::function<std::vector<ItemPtr>(const Json& answer)> parseEntries;

    // Where a cart's routes want other fields than the above.
    std::optional<PostFields> loadFields = {};
    std::optional<PostFields> clearFields = {};
    std::optional<PostFields> checkoutFields = {};
    EntryFields removeFields = {};

    /// Whether the server holds the cart to a number of items.
    bool hasItemLimit = true;
    /// Whether her balances are weighed before a checkout is sent. A planning store's cart leaves that to the server,
    /// and only a refused checkout tells her what she lacks.
    bool testsBalancesBeforeCheckout = true;
    /// Whether a piece that takes fashion points away lowers the cart's points; a planning store's counts only gains.
    bool countsLostFashionPoints = true;

    /// The percentage off every total. Without it, the player's loyalty card, which the cart asks for.
    std::function<int()> discountPercent = {};
    /// The part of it that is the store's own sale rather than her card, which the cart names on a row of its own so
    /// that a total below the sum of the prices is explained. Without it, no sale.
    std::function<int()> salePercent = {};

    const PostFields& LoadFields() const { return loadFields ? *loadFields : cartFields; }
    const PostFields& ClearFields() const { return clearFields ? *clearFields : cartFields; }
    const PostFields& CheckoutFields() const { return checkoutFields ? *checkoutFields : cartFields; }
    PostFields RemoveFields(const ItemBase& entry) const {
        return removeFields ? removeFields(entry) : entryFields(entry);
    }
};

} // namespace velmora
