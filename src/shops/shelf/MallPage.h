#pragma once

#include "avatar/items/ItemBase.h"
#include "core/state/records/Places.h"

namespace velmora {

/// What a store has on show: a category, a collection, a pet's clothes or the items of the next level.
/// It follows the cart, in which goods come and go.
class MallPage {
public:
    /// Whatever of these is not empty tells which goods belong on the page.
    struct Source {
        StoreType store = StoreType::Lady;
        std::string categoryId = {};
        std::string collectionId = {};
        std::string petId = {};
    };

    MallPage() = default;
    MallPage(Source source, const Json& records);

    /// The page's own record of a cart entry's item, or null.
    ItemPtr Find(const ItemBase& entry) const;

    /// An entry has gone into the cart. Furniture stays, with that colour marked; clothes leave with their last colour.
    void Take(const ItemPtr& entry, bool hasColorsLeft);

    /// An entry has left the cart unbought. True when its item had to come back, which restores the server's order.
    bool PutBack(const ItemPtr& entry);

    void RestoreOrder();

    std::vector<ItemPtr> items;

private:
    bool Belongs(const ItemBase& entry) const;

    Source source;
    /// The furniture whose colours were marked on this very page. The marks of other entries are the server's.
    std::vector<ItemPtr> reserved;
};

} // namespace velmora
