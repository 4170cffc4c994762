#pragma once

#include <string>

namespace velmora {

/// The kind of store that a collection belongs to, numbered as the server does.
enum class MallType { None, Lady, Boy, Furniture, Outlet };

/// The kind of goods that a store sells, numbered as the server does.
enum class ItemType { None, Lady, Boy, Furniture };

/// What a screen tells the mall before it sends the player there. It lasts until she leaves the mall.
struct MallEntry {
    // The values of `collectionType`, which is 0 without a collection.
    static constexpr int kRegularCollection = 1;
    static constexpr int kLockedOutlet = 2;
    static constexpr int kOpenOutlet = 3;

    static void Reset() {
        isCollection = isLockedCollection = isBoutiqueCollection = isMall = false;
        collectionType = collectionAccessPrice = collectionCurrencyType = 0;
        mallType = MallType::Lady;
        itemsType = ItemType::Lady;
        collectionName.clear();
    }

    /// The store shows one collection, `StaticData.shopSelectedId`, instead of its categories.
    static inline bool isCollection = false;
    static inline bool isLockedCollection = false;
    /// This visit does not count as her first to the mall.
    static inline bool isBoutiqueCollection = false;
    /// It was the mall that opened the events panel, which clears this.
    static inline bool isMall = false;
    static inline int collectionType = 0;
    static inline std::string collectionName;
    /// Both travel as "mallType": the first with the routes of collections, the second with the others.
    static inline MallType mallType = MallType::Lady;
    static inline ItemType itemsType = ItemType::Lady;
    /// What it costs to unlock the collection, or the items of the next level.
    static inline int collectionAccessPrice = 0;
    static inline int collectionCurrencyType = 0;
};

} // namespace velmora
