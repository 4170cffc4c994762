#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/LeagueType.h"

namespace velmora {

/// A band of levels in the experience ranking.
struct RankingTier {
    std::string id;
    std::string name; ///< Translated by the server.
    int minLevel = 0;
    int maxLevel = 0; ///< Below 1: no bound.
    LeagueType tierType = LeagueType::Newbie;

    static RankingTier Parse(const Json& tier);
    /// The values of a "tiersData" object, in its order.
    static std::vector<RankingTier> ParseAll(const Json& tiers);
};

} // namespace velmora
