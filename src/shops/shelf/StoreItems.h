#pragma once

#include "avatar/items/ItemBase.h"
#include "core/state/records/Places.h"

namespace velmora {

/// Reads the record of something that this store sells, with its price and thumbnail.
ItemPtr ParseStoreItem(const Json& record, StoreType store);

/// The store that sells it: a cart mixes the goods of several.
StoreType StoreOf(const ItemBase& item);

/// The pet store lists clothes above the player's level, which she may try on but not buy.
bool IsAboveHerLevel(const ItemBase& item);

bool IsEveryColorTaken(const ItemBase& furniture);

/// Marks a colour of a piece of furniture as hers while it is in the cart. She may own that colour already, so each
/// release undoes one reservation and no more.
void ReserveColor(ItemBase& furniture, int colorId);
void ReleaseColor(ItemBase& furniture, int colorId);

} // namespace velmora
