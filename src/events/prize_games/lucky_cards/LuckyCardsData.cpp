/*
 * Turns the server's JSON for decks, card rewards, prices and collection items into plain records,
 * and answers small questions about them. Most fields are read leniently, while an item's counts
 * are required. Deadlines are kept on the clock of seconds since start, so parsing and SecondsLeft
 * must be given the same clock.
 */
#include "events/prize_games/lucky_cards/LuckyCardsData.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/Strings.h"
#include "core/ports/PreviewsPort.h"

namespace velmora {

DeckData DeckData::Parse(const Json& deck, double now) {
    DeckData data;
    data.deckId = deck.TryGetString("id");
    data.minLevel = deck.TryGetInt("min_level");
    data.type = deck.TryGetInt("type");
    data.locked = deck.TryGetBool("locked");
    const int seconds = deck.TryGetInt("cooldown");
    data.isLimited = seconds > 0;
    // The remaining seconds become a deadline: 90 seconds read at 12.7 gives 90 + 12 = 102. A
    // cooldown of 0 or less marks an ordinary deck.
    data.cooldown = data.isLimited ? seconds + std::floor(now) : 0;
    // "price_locked" is read second and overrides "price" currency by currency, each earlier value
    // serving as the default. With dollars 100 in the first and dollars 50 in the second, 50
    // remains; a currency named only in the first is kept.
    for (const char* key : {"price", "price_locked"}) {
        const Json& price = deck[key];
        data.dollarsPrice = price.TryGetInt("dollars", data.dollarsPrice);
        data.emeraldPrice = price.TryGetInt("emeralds", data.emeraldPrice);
        data.creditsPrice = price.TryGetInt("credits", data.creditsPrice);
    }
    return data;
}

// Both times are floored, so a deadline of 102 at 20.3 leaves 82. Past the deadline the result is
// negative, and callers must allow for that.
int DeckData::SecondsLeft(double now) const {
    return static_cast<int>(cooldown - std::floor(now));
}

std::string DeckData::PicturePath(std::string_view file) const {
    return "img/mobile/lucky-cards/" + EscapeForUrl(deckId) + "/" + std::string(file);
}

CardReward CardReward::Parse(const Json& reward) {
    CardReward card;
    card.itemId = reward.TryGetString("id");
    card.type = reward.TryGetInt("type");
    card.amount = reward.TryGetInt("amount");
    card.awarded = reward.TryGetBool("awarded");
    const Json& item = reward["item"];
    // A reward without an item object keeps its code, amount and awarded flag, with the picture
    // and booster fields left at their defaults.
    if (!item.IsObject()) return card;
    card.thumbUrl = item.TryGetString("thumb");
    card.fashionPoints = item.TryGetInt("fashion_points");
    card.boosterType = item.TryGetString("original_name");
    card.boosterBonus = item.TryGetString("booster_bonus");
    return card;
}

// The order of the tests decides when several currencies are named: dollars 10 with credits 5
// costs 10 dollars.
Price ParseCardPrice(const Json& price) {
    if (price.Has("dollars")) return {Resource::Dollars, price.TryGetInt("dollars")};
    if (price.Has("emeralds")) return {Resource::Emeralds, price.TryGetInt("emeralds")};
    if (price.Has("credits")) return {Resource::Diamonds, price.TryGetInt("credits")};
    return {};
}

LuckyCardsItemData LuckyCardsItemData::Parse(const Json& item) {
    LuckyCardsItemData data{.id = item.TryGetString("id"),
                            .total = item.At("total").AsInt(),
                            .owned = item.At("owned").AsInt(),
                            .thumbUrl = item.TryGetString("thumb"),
                            .type = item.TryGetString("type"),
                            .fashionPoints = item.TryGetString("fashion_points"),
                            .color = item.TryGetInt("color"),
                            .modelRef = item.TryGetString("modelref"),
                            .rawData = item};
    // Her tap on the item previews it later; a record that the preview could not read is refused now.
    if (const auto kind = data.PreviewType()) Ports::previews->ReadAsPreviewed(*kind, item);
    return data;
}

std::optional<ItemsPreviewType> LuckyCardsItemData::PreviewType() const {
    static const std::map<std::string, ItemsPreviewType, std::less<>> kinds = {
        {"clothes", ItemsPreviewType::LadyClothes},
        {"furnitures", ItemsPreviewType::Apartment},
        {"appearance", ItemsPreviewType::LadyAppearance},
        {"boyfriend_clothes", ItemsPreviewType::BoyClothes},
        {"boyfriend_appearance", ItemsPreviewType::BoyAppearance},
    };
    const auto kind = kinds.find(type);
    // An unlisted type is not an error: it gives no kind, and Parse then skips the preview check.
    return kind == kinds.end() ? std::nullopt : std::optional(kind->second);
}

int MissingItems(const std::vector<LuckyCardsItemData>& items) {
    // An item dealt more often than the collection wants makes up for no other.
    int missing = 0;
    // Wanting 3 with 1 owned, and 2 with 5 owned, gives 2 + 0 = 2 missing; without the clamp the
    // surplus would bring the sum to -1.
    for (const LuckyCardsItemData& item : items) missing += std::max(0, item.total - item.owned);
    return missing;
}

} // namespace velmora
