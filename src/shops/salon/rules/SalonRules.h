#pragma once

#include <vector>

#include "avatar/models/ModelPartsController.h"
#include "core/net/PostFields.h"

namespace velmora {

/// False for the features that everyone must have.
bool IsRemovable(AppearanceType type);
/// It costs emeralds or diamonds, and must be unlocked before a look with it can be saved.
bool NeedsUnlock(const ItemBase& item);
bool IsSameItem(const AppearancePtr& a, const AppearancePtr& b);

/// A category's items as its list shows them: limited novelties first, and skin tones back to front.
std::vector<AppearancePtr> InListOrder(std::vector<AppearancePtr> items, AppearanceType mainType);
/// An item's colours, led by the one that the person wears in that category; for extensions, by that of her hair.
std::vector<ItemColor> OfferedColors(const ItemBase& item, AppearanceType mainType, const AppearanceMap& look);

/// A copy that trying things on cannot change.
AppearanceMap CopyOfLook(const AppearanceMap& look);
PostFields SaveFields(const AppearanceMap& look, bool isBoy);

} // namespace velmora
