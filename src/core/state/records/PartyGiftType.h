#pragma once

#include "base/Json.h"

namespace velmora {

/// What a party gift is, as "gift_type" carries it. Each but `None` is previewed as the `ItemsPreviewType` of the same
/// number.
enum class PartyGiftType {
    None = 0,
    LadyClothes = 1,
    BoyClothes = 2,
    Apartment = 3,
    PetClothes = 4,
    Pets = 5,
    LadyAppearance = 6,
    BoyAppearance = 7,
};

/// Takes a member's name in any case or its number; `None` for anything else.
PartyGiftType ParsePartyGiftType(const Json& value);

} // namespace velmora
