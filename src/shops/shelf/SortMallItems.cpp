/*
 * Sorts store items by currency and price in either direction, while keeping unavailable ones at
 * the end. `Sort` picks one of four comparers by store and direction; each compares prices first
 * and lets the lock or the bought-out mark overrule the result. A negative result puts the first
 * item earlier.
 */
#include "shops/shelf/SortMallItems.h"

#include <algorithm>

#include "core/state/StaticData.h"
#include "shops/shelf/StoreItems.h"

namespace velmora {
namespace {

int ByPrice(const ItemBase& s1, const ItemBase& s2) {
    // Currency decides before price, with no conversion: 500 in an earlier currency comes before 2
    // in a later one.
    const auto order = std::pair(s1.currencyType, s1.price) <=> std::pair(s2.currencyType, s2.price);
    return int{order > 0} - int{order < 0};
}

int LockedLast(const ItemBase& s1, const ItemBase& s2, int otherwise) {
    if (!IsAboveHerLevel(s1) && !IsAboveHerLevel(s2)) return otherwise;
    // One locked item gives 1 or -1 and goes last. Two give 0 whatever they cost, so they keep
    // their order.
    return int{IsAboveHerLevel(s1)} - int{IsAboveHerLevel(s2)};
}

int BoughtOutLast(const ItemBase& s1, const ItemBase& s2, int otherwise) {
    // Here two bought-out items are still ordered by price, unlike two locked ones.
    return s1.IsBoughtOut == s2.IsBoughtOut ? otherwise : int{s1.IsBoughtOut} - int{s2.IsBoughtOut};
}

} // namespace

int SortMallItems::Compare(const ItemBase& s1, const ItemBase& s2) {
    return LockedLast(s1, s2, ByPrice(s1, s2));
}

int SortMallItems::ReverseCompare(const ItemBase& s1, const ItemBase& s2) {
    // Only the prices are swapped. Swapping the items in the whole comparison would bring the
    // locked ones to the front.
    return LockedLast(s1, s2, ByPrice(s2, s1));
}

int SortMallItems::CompareFurnitureItems(const ItemBase& s1, const ItemBase& s2) {
    return BoughtOutLast(s1, s2, ByPrice(s1, s2));
}

int SortMallItems::ReverseCompareFurniture(const ItemBase& s1, const ItemBase& s2) {
    return BoughtOutLast(s1, s2, ByPrice(s2, s1));
}

void SortMallItems::Sort(std::vector<ItemPtr>& items, bool isAscending) {
    const bool isFurniture = StaticData.storeType == StoreType::Furniture;
    const auto ascending = isFurniture ? CompareFurnitureItems : Compare;
    const auto descending = isFurniture ? ReverseCompareFurniture : ReverseCompare;
    const auto compare = isAscending ? ascending : descending;
    // Stable, so items that compare equal keep the order they had before this sort.
    std::ranges::stable_sort(items, [compare](const ItemPtr& s1, const ItemPtr& s2) { return compare(*s1, *s2) < 0; });
}

} // namespace velmora
