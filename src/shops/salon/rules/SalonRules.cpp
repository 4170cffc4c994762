/*
 * Holds the salon's rules as free functions without state: what may be taken off or must be
 * unlocked, how items and colours are ordered for display, and how a look is copied and turned
 * into form fields for saving. The ordering functions work on their own copies, so the caller's
 * lists stay as they were.
 */
#include "shops/salon/rules/SalonRules.h"

#include <algorithm>
#include <array>

namespace velmora {

using enum AppearanceType;

bool IsRemovable(AppearanceType type) {
    static constexpr std::array notRemovableTypes{Eyes, Eyelashes, Eyebrows, Lips, Nose, Hair, Tan, Breasts};
    return std::ranges::count(notRemovableTypes, type) == 0;
}

bool NeedsUnlock(const ItemBase& item) {
    return item.currencyType == Resource::Emeralds || item.currencyType == Resource::Diamonds;
}

bool IsSameItem(const AppearancePtr& a, const AppearancePtr& b) {
    // Two empty pointers are not the same item. The type is compared too, so an equal id under
    // another type does not match.
    return a && b && a->id == b->id && a->appearanceType == b->appearanceType;
}

std::vector<AppearancePtr> InListOrder(std::vector<AppearancePtr> items, AppearanceType mainType) {
    if (mainType == Tan) std::ranges::reverse(items);
    // The partition returns the part after the novelties, so the next line reverses only these.
    // Items 1, 2, 3, 4 with 2 and 4 as novelties become 4, 2, 1, 3; for `Tan`, which is reversed
    // first, they become 2, 4, 3, 1.
    const auto regular = std::ranges::stable_partition(items, &ItemBase::isLimitedNew);
    std::reverse(items.begin(), regular.begin());
    return items;
}

std::vector<ItemColor> OfferedColors(const ItemBase& item, AppearanceType mainType, const AppearanceMap& look) {
    std::vector<ItemColor> colors = item.availableColors;
    if (const AppearancePtr* worn = look.Find(mainType == Extensions ? Hair : mainType)) {
        const uint8_t wornId = (*worn)->selectedColor.id;
        // Stable, so the other colours keep their order. If the item lacks the worn colour,
        // nothing moves.
        std::ranges::stable_partition(colors, [wornId](const ItemColor& color) { return color.id == wornId; });
    }
    return colors;
}

AppearanceMap CopyOfLook(const AppearanceMap& look) {
    AppearanceMap copy;
    for (const auto& [type, item] : look) copy.AppendNew(type, CloneOf(item));
    return copy;
}

PostFields SaveFields(const AppearanceMap& look, bool isBoy) {
    // Without this an empty look would yield no `appearance` field at all, as the loop adds one
    // record per item.
    if (look.empty()) return {{"appearance", ""}};
    PostFields fields;
    for (int index = 0; const auto& [type, item] : look) {
        PostFields record{{"type", type}, {"num", item->num}, {"color", item->selectedColor.id}};
        if (!isBoy && type == Eyes) record.Add("size", item->eyesSize);
        if (!isBoy && type == Lips) record.Add("size", item->lipsSize);
        fields.AddRecord("appearance", index++, record);
    }
    return fields;
}

} // namespace velmora
