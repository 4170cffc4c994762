/*
 * Turns the server's JSON tiers into records, deriving a tier's type from its textual id.
 */
#include "competitions/rankings/records/RankingTier.h"

#include <charconv>

#include "core/state/AnswerReads.h"

namespace velmora {

namespace {

int IdNumber(const std::string& id) {
    int number = 0;
    // On failure from_chars leaves `number` untouched, so an empty or non-numeric id gives 0;
    // digits before other characters still count, so "12a" gives 12.
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

} // namespace

RankingTier RankingTier::Parse(const Json& tier) {
    RankingTier data;
    ReadIfPresent(tier, "id", data.id);
    ReadIfPresent(tier, "nameTranslated", data.name);
    ReadIfPresent(tier, "minLevel", data.minLevel);
    ReadIfPresent(tier, "maxLevel", data.maxLevel);
    // Must follow the reading of the id.
    data.tierType = GetLeagueTypeById(IdNumber(data.id));
    return data;
}

std::vector<RankingTier> RankingTier::ParseAll(const Json& tiers) {
    std::vector<RankingTier> all;
    if (!tiers.IsObject()) return all;
    for (const auto& [key, tier] : tiers.Members())
        if (tier.IsObject()) all.push_back(Parse(tier));
    return all;
}

} // namespace velmora
