/*
 * Turns the server's league answers into records and looks them up. LeagueList::Parse runs
 * LeagueData::Parse on its items, which in turn reads the reward ranges through ParseRanges.
 * Missing or wrongly shaped lists give empty containers instead of errors.
 */
#include "competitions/rankings/records/LeagueData.h"

#include "core/state/AnswerReads.h"
#include "core/text/Translation.h"

namespace velmora {

namespace {

/// Only the three currencies that a league pays are read; any other reward is not shown.
Resource RewardResource(const std::string& type) {
    if (type == "dollars") return Resource::Dollars;
    if (type == "emeralds") return Resource::Emeralds;
    if (type == "credits") return Resource::Diamonds;
    return Resource::None;
}

} // namespace

LeagueRewardData LeagueRewardData::Parse(const Json& range) {
    LeagueRewardData data;
    ReadIfPresent(range, "minRank", data.minRank);
    ReadIfPresent(range, "maxRank", data.maxRank);
    if (!range["rewards"].IsList()) return data;
    for (const Json& reward : range["rewards"].Items()) {
        const Resource resource = RewardResource(reward.TryGetString("type"));
        if (resource != Resource::None) data.rewards.emplace_back(resource, reward.TryGetInt("amount"));
    }
    return data;
}

std::map<int, LeagueRewardData> LeagueRewardData::ParseRanges(const Json& list) {
    std::map<int, LeagueRewardData> ranges;
    if (!list.IsList()) return ranges;
    // The size before the insertion is the key, so ranges are numbered 0, 1, 2 in the answer's
    // order, whatever their ranks.
    for (const Json& range : list.Items()) ranges.emplace(static_cast<int>(ranges.size()), Parse(range));
    return ranges;
}

int LeagueRewardData::AmountOf(Resource resource) const {
    // The first entry of the resource counts; later ones of the same kind are not added up.
    for (const auto& [kind, amount] : rewards)
        if (kind == resource) return amount;
    return 0;
}

LeagueData LeagueData::Parse(const Json& league) {
    LeagueData data;
    ReadIfPresent(league, "id", data.leagueId);
    ReadIfPresent(league, "nameTranslated", data.leagueName);
    // The type is derived from the id, so the id must be read first.
    data.leagueType = GetLeagueTypeById(data.leagueId);
    ReadIfPresent(league, "minLevelRequired", data.minLevel);
    ReadIfPresent(league, "maxLevelRequired", data.maxLevel);
    data.leagueRewards = LeagueRewardData::ParseRanges(league["rewardRanks"]);
    return data;
}

LeagueList LeagueList::Parse(const Json& list) {
    LeagueList leagues;
    if (!list.IsList()) return leagues;
    for (const Json& each : list.Items()) {
        LeagueData league = LeagueData::Parse(each);
        // A repeated id keeps its first place in order while the later data replaces the earlier.
        // The check must precede the write to byId, which would make every id look known.
        if (!leagues.byId.contains(league.leagueId)) leagues.order.push_back(league.leagueId);
        leagues.byId[league.leagueId] = std::move(league);
    }
    return leagues;
}

const LeagueData* LeagueList::Find(int id) const {
    const auto found = byId.find(id);
    // The pointer leads into byId, so it must not be kept after the list is replaced; null means
    // an unknown id.
    return found == byId.end() ? nullptr : &found->second;
}

std::string LevelRangeText(LeagueType type, int minLevel, int maxLevel, bool hasNewbieText) {
    if (minLevel < 1) return {};
    // With no upper bound the text names the minimum alone: levels 20 and 0 use
    // "leagues_level_norange" with 20.
    if (maxLevel < 1) return Translate("leagues_level_norange", minLevel);
    // The newbie wording needs both the caller's consent and the Newbie type; other cases with two
    // bounds use the common text.
    const bool isNewbie = hasNewbieText && type == LeagueType::Newbie;
    return Translate(isNewbie ? "leagues_newbie_level_range" : "leagues_level_range", minLevel, maxLevel);
}

} // namespace velmora
