/*
 * Builds gift objects from the records of the catalogue and the wish list, and tells how each kind
 * of gift is titled, shown and coloured. Both parsers go through `ParseOfType`, which chooses the
 * class by the gift's kind and stores the kind on the object, where `TypeOf` finds it again. They
 * differ in where the colour comes from: the catalogue gives a default for furniture, while a wish
 * carries the colour beside its data. Callers have to expect null from either parser.
 */
#include "party/wishes/PartyGifts.h"

#include "avatar/companions/LadyPet.h"
#include "avatar/items/HumanAppearance.h"
#include "avatar/items/PetWear.h"
#include "base/Strings.h"
#include "core/state/AnswerReads.h"
#include "core/state/MallEntry.h"

namespace velmora {
namespace {

// An id that is no number counts as 0, and so sorts ahead of the positive ones.
int IdNumber(const ItemBase& gift) {
    return ParseInt(gift.id).value_or(0);
}

/// The record of its kind, with its gift id and kind.
ItemPtr ParseOfType(const Json& record, PartyGiftType type) {
    ItemPtr gift;
    switch (type) {
        case PartyGiftType::LadyClothes:
        case PartyGiftType::BoyClothes: gift = std::make_shared<WearBase>(record, true); break;
        case PartyGiftType::Apartment: gift = std::make_shared<ItemBase>(record, true); break;
        case PartyGiftType::PetClothes: gift = std::make_shared<PetWear>(record, true); break;
        case PartyGiftType::Pets: {
            auto pet = std::make_shared<LadyPet>(record);
            pet->LoadThumbData(record);
            // A pet brings no fashion points, so its cells show none.
            pet->fashionPoints = 0;
            // The first available colour is the starting choice; a pet without any keeps the
            // colour it was built with. `ParseWish` may replace it afterwards.
            if (!pet->petAvailableColors.empty())
                pet->selectedColor = {.id = static_cast<uint8_t>(pet->petAvailableColors.front())};
            gift = pet;
            break;
        }
        case PartyGiftType::LadyAppearance:
        case PartyGiftType::BoyAppearance: gift = std::make_shared<HumanAppearance>(record, true); break;
        // Returns before the shared lines below, which would otherwise dereference a null gift.
        default: return nullptr;
    }
    // Clothes of both figures are built as the same class, so the boy's are marked as his here.
    if (type == PartyGiftType::BoyClothes) gift->itemType = static_cast<int>(ItemType::Boy);
    ReadIfPresent(record, "gift_id", gift->giftId);
    ReadPlayerTextIfPresent(record, "name", gift->itemName);
    // `TypeOf` reads this field, and `ParseWish` relies on it to decide about the colour.
    gift->giftType = static_cast<int>(type);
    return gift;
}

} // namespace

const char* PartyGifts::TitleTagOf(PartyGiftType type) {
    switch (type) {
        case PartyGiftType::LadyClothes: return "planning_gifts_type_lady_clothes";
        case PartyGiftType::BoyClothes: return "planning_gifts_type_fiance_clothes";
        case PartyGiftType::Apartment: return "planning_gifts_type_furniture";
        case PartyGiftType::PetClothes: return "planning_gifts_type_pet_clothes";
        case PartyGiftType::Pets: return "planning_gifts_type_pets";
        case PartyGiftType::LadyAppearance: return "planning_gifts_type_lady_salon";
        case PartyGiftType::BoyAppearance: return "planning_gifts_type_fiance_salon";
        default: return "";
    }
}

StoreType PartyGifts::FigureOf(PartyGiftType type) {
    switch (type) {
        case PartyGiftType::LadyClothes:
        case PartyGiftType::LadyAppearance: return StoreType::Lady;
        case PartyGiftType::BoyClothes:
        case PartyGiftType::BoyAppearance: return StoreType::Boy;
        case PartyGiftType::PetClothes: return StoreType::Pet;
        // Pets fall in here along with furniture; only their clothes use the pet figure.
        default: return StoreType::Furniture;
    }
}

bool PartyGifts::HasColors(PartyGiftType type) {
    return type != PartyGiftType::Pets && type != PartyGiftType::LadyAppearance && type != PartyGiftType::BoyAppearance;
}

ItemPtr PartyGifts::ParseCatalogueGift(const Json& record) {
    const auto type = static_cast<PartyGiftType>(record.TryGetInt("gift_type"));
    // Only the catalogue makes this test. A wish for pet clothes is parsed whether or not she has
    // the pet.
    if (type == PartyGiftType::PetClothes && !record.TryGetBool("pet_owned")) return nullptr;
    ItemPtr gift = ParseOfType(record, type);
    if (gift && type == PartyGiftType::Apartment && record.Has("default_color"))
        gift->selectedColor = {.id = ByteOf(record["default_color"])};
    return gift;
}

ItemPtr PartyGifts::ParseWish(const Json& entry) {
    const Json& data = entry["data"];
    if (!data.IsObject()) return nullptr;
    // The kind is inside "data", but the colour is a field of the entry around it.
    ItemPtr wish = ParseOfType(data, static_cast<PartyGiftType>(data.TryGetInt("gift_type")));
    // A pet is wished in a colour too, though she cannot choose it.
    const bool hasColor = wish && (HasColors(TypeOf(*wish)) || TypeOf(*wish) == PartyGiftType::Pets);
    // For a pet wished with "color" 3, the 3 replaces the first available colour set by
    // `ParseOfType`. A "color" on a lady's or boy's appearance is ignored.
    if (hasColor && entry.Has("color")) wish->selectedColor = {.id = ByteOf(entry["color"])};
    return wish;
}

bool PartyGifts::ComesBefore(const ItemPtr& a, const ItemPtr& b) {
    // Compared as numbers, "9" comes before "10"; compared as text it would come after. Equal ids
    // put neither first, as a sort's ordering requires.
    return IdNumber(*a) < IdNumber(*b);
}

} // namespace velmora
