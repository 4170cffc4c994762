#pragma once

#include <array>

#include "avatar/items/ItemBase.h"
#include "core/state/records/PartyGiftType.h"
#include "core/state/records/Places.h"

namespace velmora {

/// The records of the gift catalogue and of the wish list, of every kind.
struct PartyGifts {
    static constexpr std::array<PartyGiftType, 7> kTypes{PartyGiftType::LadyClothes,  PartyGiftType::BoyClothes,
                                                         PartyGiftType::Apartment,    PartyGiftType::PetClothes,
                                                         PartyGiftType::Pets,         PartyGiftType::LadyAppearance,
                                                         PartyGiftType::BoyAppearance};

    static const char* TitleTagOf(PartyGiftType type);
    static PartyGiftType TypeOf(const ItemBase& gift) { return static_cast<PartyGiftType>(gift.giftType); }
    /// The figure or picture that shows it.
    static StoreType FigureOf(PartyGiftType type);
    /// Pets and looks are wished once; the others in a colour.
    static bool HasColors(PartyGiftType type);

    /// A gift of the catalogue, or null: of no kind that it knows, or clothes for a pet that she does not have.
    static ItemPtr ParseCatalogueGift(const Json& record);
    /// A wish: {"data": gift, "color"}, or null for a "data" of "false" or of no known kind.
    static ItemPtr ParseWish(const Json& entry);

    /// In the catalogue's order: by id, read as a number.
    static bool ComesBefore(const ItemPtr& a, const ItemPtr& b);
};

} // namespace velmora
