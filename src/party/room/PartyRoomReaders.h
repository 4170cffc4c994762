#pragma once

#include <optional>

#include "party/running/records/PartyGuestData.h"
#include "rooms/furniture/FurnitureData.h"
#include "rooms/storage/StorageItemData.h"

namespace velmora {

/// An entry of a party room's "furniture", with its scale brought into the range that a room allows.
std::optional<FurnitureData> ReadPartyPiece(const Json& entry);

/// An entry of a party storage's items answer.
StorageItemData ReadPartyStorageItem(const Json& entry);

/// An entry of "party/guests/search"; none without an id.
std::optional<PartyGuestData> ReadRoomGuest(const Json& entry);

/// The figure that stands for a guest in the room.
FurnitureData GuestFigure(const PartyGuestData& guest);

} // namespace velmora
