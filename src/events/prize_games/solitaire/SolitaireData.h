#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/Price.h"

namespace velmora {

/// One zone of the solitaire's list.
struct SolitaireZoneSimpleData {
    std::string id;
    bool isCompleted = false;
    bool isLocked = false;
    /// Nothing for a free zone.
    Price unlockPrice;
    int rewardsAlreadyWon = 0;
    int rewardsCount = 0;
    /// Seconds until a payable zone turns free; 0 when the answer gives none.
    int timeToNextFreeDeck = 0;

    bool IsAvailable() const { return !isCompleted && !isLocked; }
    bool IsFree() const { return unlockPrice.amount == 0; }
    /// Only a payable zone that names when it turns free counts down to it.
    bool CountsDownToFree() const { return !IsFree() && timeToNextFreeDeck > 0; }

    /// The zones of a state answer in its list form, in the answer's order.
    static std::vector<SolitaireZoneSimpleData> ParseList(const Json& answer);
};

/// One pack of extra cards for an empty closed deck.
struct SolitaireBuyExtraCardsBubbleData {
    std::string id;
    Price price;
    std::string cards;

    /// None when the answer is not an object, as when no packs can be bought.
    static std::vector<SolitaireBuyExtraCardsBubbleData> ParseList(const Json& answer);
};

} // namespace velmora
