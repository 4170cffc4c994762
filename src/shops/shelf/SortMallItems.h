#pragma once

#include "avatar/items/ItemBase.h"

namespace velmora {

/// The price order of the stores: by currency (dollars, emeralds, diamonds), then by amount.
/// A comparison is negative when `s1` goes first.
struct SortMallItems {
    // For clothes. Those above the player's level come last in both directions.
    static int Compare(const ItemBase& s1, const ItemBase& s2);
    static int ReverseCompare(const ItemBase& s1, const ItemBase& s2);

    // For furniture. What is bought out comes last in both directions.
    static int CompareFurnitureItems(const ItemBase& s1, const ItemBase& s2);
    static int ReverseCompareFurniture(const ItemBase& s1, const ItemBase& s2);

    /// By the comparison that suits the present store.
    static void Sort(std::vector<ItemPtr>& items, bool isAscending);
};

} // namespace velmora
