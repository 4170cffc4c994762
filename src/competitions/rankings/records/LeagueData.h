#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "core/state/records/LeagueType.h"
#include "core/state/records/Resource.h"

namespace velmora {

/// What the ranks from `minRank` to `maxRank` win.
struct LeagueRewardData {
    int minRank = 0;
    int maxRank = 0;
    /// In the answer's order; only dollars, emeralds and diamonds ("credits"). Views show the first.
    std::vector<std::pair<Resource, int>> rewards;

    static LeagueRewardData Parse(const Json& range);
    /// The ranges of a "rewardRanks" or "rewards_data" list, by their index from 0.
    static std::map<int, LeagueRewardData> ParseRanges(const Json& list);

    /// What the ranges give of one resource, 0 for none.
    int AmountOf(Resource resource) const;
};

/// One league of the arena's or the pageant's ranking.
struct LeagueData {
    int leagueId = 0;
    std::string leagueName; ///< Translated by the server.
    LeagueType leagueType = LeagueType::Newbie;
    int minLevel = 0;
    int maxLevel = 0; ///< Below 1: no bound.
    std::map<int, LeagueRewardData> leagueRewards;

    static LeagueData Parse(const Json& league);
};

/// The leagues of an answer by id, and their ids in the answer's order, as the divisions panel lays them out.
struct LeagueList {
    std::map<int, LeagueData> byId;
    std::vector<int> order;

    static LeagueList Parse(const Json& list);
    const LeagueData* Find(int id) const;
};

/// The podium contest of the last podium answer.
struct PodiumData {
    std::string podiumName;
    std::map<int, LeagueRewardData> podiumRewards;
};

/// The text of "leagues_level_range" and its kin for a league or a tier; empty when the minimum is unknown, which
/// leaves the label as it was.
std::string LevelRangeText(LeagueType type, int minLevel, int maxLevel, bool hasNewbieText);

} // namespace velmora
