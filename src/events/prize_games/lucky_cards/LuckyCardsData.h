#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/ItemsPreviewType.h"
#include "core/state/records/Price.h"

namespace velmora {

/// A deck of the list. Limited decks count down to a deadline and show their own card pictures.
struct DeckData {
    std::string deckId;
    int minLevel = 0;
    int type = 0;
    bool locked = false;
    /// When the countdown ends, in seconds since start; 0 for an ordinary deck.
    double cooldown = 0;
    bool isLimited = false;
    int dollarsPrice = 0;
    int emeraldPrice = 0;
    int creditsPrice = 0;

    static DeckData Parse(const Json& deck, double now);
    /// A limited deck that is locked is not listed at all.
    bool IsListed() const { return !(isLimited && locked); }
    /// Whole seconds to the deadline.
    int SecondsLeft(double now) const;
    /// Below the asset root: "img/mobile/lucky-cards/<id>/<file>".
    std::string PicturePath(std::string_view file) const;
};

/// What lies under one card of a deal.
struct CardReward {
    int type = 0;
    int amount = 0;
    std::string itemId;
    bool awarded = false;
    std::string thumbUrl;
    int fashionPoints = 0;
    std::string boosterType;
    std::string boosterBonus;

    static CardReward Parse(const Json& reward);
    /// Item and appearance rewards count for the deck's collection.
    bool CountsForCollection() const { return type == 1 || type == 6; }
};

/// The reward codes of the cards.
enum CardRewardCode {
    Item = 1,
    Emeralds = 2,
    Consumable = 3,
    Dollars = 4,
    Appearance = 6,
    EmeraldDust = 7,
    PageantPasses = 8,
    PageantEnergy = 9,
    Diamonds = 10
};

/// The card price of a deck answer: the first of dollars, emeralds and diamonds that it names, else free.
Price ParseCardPrice(const Json& price);

/// One item of a deck's collection.
struct LuckyCardsItemData {
    std::string id;
    int total = 0;
    int owned = 0;
    std::string thumbUrl;
    std::string type;
    std::string fashionPoints;
    int color = 0;
    std::string modelRef;
    Json rawData;

    /// Throws `JsonError` for an item that lacks its counts, or that its preview could not read.
    static LuckyCardsItemData Parse(const Json& item);
    bool IsComplete() const { return owned >= total; }
    /// How a tap previews it; none for the kinds that are not previewed.
    std::optional<ItemsPreviewType> PreviewType() const;
};

/// How many items the collection still lacks. A surplus of one item never makes up for another that is missing.
int MissingItems(const std::vector<LuckyCardsItemData>& items);

} // namespace velmora
