#include "party/gifts/PartyGiftData.h"

#include "base/EnumNames.h"
#include "base/Strings.h"

namespace velmora {

namespace {

/// A name or a number of `PartyGiftType`.
ItemsPreviewType ReadPreviewType(const std::string& text) {
    std::optional<int> number = ParseInt(text);
    if (!number) {
        const std::optional<PartyGiftType> named = ParseEnum<PartyGiftType>(text);
        number = named ? std::optional(static_cast<int>(*named)) : std::nullopt;
    }
    const bool isKnown = number && *number >= 0 && *number <= static_cast<int>(PartyGiftType::BoyAppearance);
    return isKnown ? static_cast<ItemsPreviewType>(*number) : ItemsPreviewType::None;
}

} // namespace

PartyGiftData PartyGiftData::Parse(const Json& entry) {
    const std::string canBeOwned = entry.TryGetString("canBeOwned");
    const bool isBooleanText = EqualsIgnoringCase(canBeOwned, "true") || EqualsIgnoringCase(canBeOwned, "false");
    PartyGiftData gift{.giftId = entry.TryGetString("gift_id"),
                       .wishId = entry.TryGetString("wish_id"),
                       .isBought = !entry.TryGetString("buyer_lady_id").empty(),
                       .canBeOwned = EqualsIgnoringCase(canBeOwned, "true"),
                       .cantBeOwnedDesc = isBooleanText ? "" : canBeOwned,
                       .isItemOwned = entry.Has("is_item_owned") && entry.TryGetString("is_item_owned") != "0",
                       .colorId = entry.TryGetInt("color", -1),
                       .fashionPoints = entry.TryGetInt("fashion_points", -1),
                       .price = Price::Parse(entry, "price", "currency"),
                       .thumbUrl = entry.TryGetString("thumb"),
                       .rawData = entry,
                       .previewType = ReadPreviewType(entry.TryGetString("gift_type"))};
    if (gift.isBought && entry["buyer"].IsObject()) gift.buyerName = entry["buyer"].TryGetString("name");
    return gift;
}

bool PartyGiftData::CanBePreviewed() const {
    using enum ItemsPreviewType;
    const bool showsOnAnother = previewType == BoyClothes || previewType == PetClothes || previewType == BoyAppearance;
    return canBeOwned || !showsOnAnother;
}

} // namespace velmora
