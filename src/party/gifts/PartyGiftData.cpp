/*
 * Reads one wish list entry into a gift and decides whether it can be previewed. The raw entry is
 * kept in the gift, as the preview reads it again when she taps.
 */
#include "party/gifts/PartyGiftData.h"

#include "base/Strings.h"
#include "core/state/records/PartyGiftType.h"
#include "notices/preview/PreviewRules.h"

namespace velmora {

PartyGiftData PartyGiftData::Parse(const Json& entry) {
    // One field carries two things: a yes or no, or the reason for a refusal in words. "TRUE" or
    // "false" leaves cantBeOwnedDesc empty, while a text such as "Not for her" is kept there to be
    // shown.
    const std::string canBeOwned = entry.TryGetString("canBeOwned");
    const bool isBooleanText = EqualsIgnoringCase(canBeOwned, "true") || EqualsIgnoringCase(canBeOwned, "false");
    PartyGiftData gift{.giftId = entry.TryGetString("gift_id"),
                       .wishId = entry.TryGetString("wish_id"),
                       .isBought = !entry.TryGetString("buyer_lady_id").empty(),
                       .canBeOwned = entry.TryGetBool("canBeOwned"),
                       .cantBeOwnedDesc = isBooleanText ? "" : canBeOwned,
                       .isItemOwned = entry.Has("is_item_owned") && entry.TryGetString("is_item_owned") != "0",
                       .colorId = entry.TryGetInt("color", -1),
                       .fashionPoints = entry.TryGetInt("fashion_points", -1),
                       .price = Price::Parse(entry, "price", "currency"),
                       .thumbUrl = entry.TryGetString("thumb"),
                       .rawData = entry,
                       .previewType = static_cast<ItemsPreviewType>(ParsePartyGiftType(entry["gift_type"]))};
    // The buyer's name is taken only for a bought gift with a buyer object; otherwise it stays
    // empty.
    if (gift.isBought && entry["buyer"].IsObject()) gift.buyerName = entry["buyer"].TryGetString("name");
    // Her tap on its preview reads the record later; one that the preview could not read is refused now.
    if (gift.CanBePreviewed()) ReadShownItem(gift.previewType, entry);
    return gift;
}

bool PartyGiftData::CanBePreviewed() const {
    using enum ItemsPreviewType;
    // These three kinds need canBeOwned to be previewed: BoyClothes that she cannot have gives
    // false, while any kind outside the three gives true even then.
    const bool showsOnAnother = previewType == BoyClothes || previewType == PetClothes || previewType == BoyAppearance;
    return canBeOwned || !showsOnAnother;
}

} // namespace velmora
