/*
 * Turns the server's answers into the lists of zones and card packs that the views show. Flags
 * come as the text "True", and other text counts as false; a reward count or waiting time that
 * can't be read becomes 0.
 */
#include "events/prize_games/solitaire/SolitaireData.h"

#include <optional>

#include "base/Strings.h"

namespace velmora {

namespace {

// The answer's one "countRewardsTaken" would give every table the same count, so that a table never played read as
// begun: where a zone's rewards say which are owned, the zone counts its own.
std::optional<int> RewardsWonIn(const Json& rewards) {
    // Stays empty while no reward carries "owned", which lets the caller tell "not said" from
    // "none won". Rewards marked True, False and unmarked give 1; three unmarked ones give
    // nothing, and the answer's own count is used.
    std::optional<int> won;
    for (const Json& reward : rewards.Items()) {
        if (!reward.Has("owned")) continue;
        won = won.value_or(0) + (reward["owned"].Text() == "True" ? 1 : 0);
    }
    return won;
}

} // namespace

std::vector<SolitaireZoneSimpleData> SolitaireZoneSimpleData::ParseList(const Json& answer) {
    std::vector<SolitaireZoneSimpleData> zones;
    const int rewardsTaken = ParseInt(answer["countRewardsTaken"].Text()).value_or(0);
    for (const auto& [key, zone] : answer.At("zones").Members()) {
        SolitaireZoneSimpleData data{
            .id = zone.At("id").Text(),
            .isCompleted = zone["completed"].Text() == "True",
            .isLocked = zone["unlockable"].Text() != "True",
            .rewardsAlreadyWon = RewardsWonIn(zone["rewards"]).value_or(rewardsTaken),
            .rewardsCount = static_cast<int>(zone["rewards"].Items().size()),
        };
        const Json& price = zone["unlock_price"];
        data.unlockPrice = Price::Parse(price, "price");
        // A price of amount 0 is dropped whole, leaving the default one that stands for a free
        // zone.
        if (data.unlockPrice.amount == 0) data.unlockPrice = {};
        // A negative time is raised to 0, which CountsDownToFree takes as no countdown.
        data.timeToNextFreeDeck = std::max(0, ParseInt(price["free_after"].Text()).value_or(0));
        zones.push_back(std::move(data));
    }
    return zones;
}

std::vector<SolitaireBuyExtraCardsBubbleData> SolitaireBuyExtraCardsBubbleData::ParseList(const Json& answer) {
    std::vector<SolitaireBuyExtraCardsBubbleData> packs;
    for (const auto& [key, pack] : answer.Members()) {
        // Members that are not objects, such as a plain status value, are passed over.
        if (!pack.IsObject()) continue;
        packs.push_back({.id = pack["id"].Text(), .price = Price::Parse(pack, "price"), .cards = pack["cards"].Text()});
    }
    return packs;
}

} // namespace velmora
