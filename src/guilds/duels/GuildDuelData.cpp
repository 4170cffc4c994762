/*
 * Turns a duel record from the server into a GuildDuelData and works out how that duel ended for
 * one club. Parse reads the clubs, rewards and members, then the rounds, and each round reads its
 * own events. The result is built in a local value and returned whole. GuildDuelOutcome::Of then
 * needs just that value and a club id.
 */
#include "guilds/duels/GuildDuelData.h"

#include <algorithm>

#include "core/state/AnswerReads.h"

namespace velmora {

namespace {

void ReadClub(const Json& club, std::string& id, std::string& name, GuildLogoData& big, GuildLogoData& small) {
    id = club.At("id").Text();
    name = PlayerText(club.At("name"));
    const GuildLogo logo = GuildLogo::Parse(club["logo"]);
    big = logo.big;
    small = logo.small;
}

// Returns the entries read, not the size of the map, because both sides share one map: with 3
// attackers and 2 defenders the calls return 3 and 2 while the map can hold 5. An id already in
// the map is overwritten.
int ReadMembers(const Json& members, std::map<std::string, GuildMemberInfo>& into) {
    int count = 0;
    for (const auto& [id, member] : members.Members()) {
        GuildMemberInfo info{.name = PlayerText(member["name"])};
        if (member.Has("tooltip")) info.tooltip = member["tooltip"].Text();
        into[id] = info;
        ++count;
    }
    return count;
}

// The map sorts stats by name, so the list beside it keeps the order of reading: "style" then
// "beauty" stays so in effectOrder, while statsEffects yields "beauty" first. A record whose "c"
// is no object gives an event without effects.
GuildDuelEvent ReadEvent(const Json& record) {
    GuildDuelEvent event{.type = record["t"].Text(), .victim = record["who"].Text()};
    if (record["c"].IsObject()) {
        for (const auto& [stat, change] : record["c"].Members()) {
            event.statsEffects[stat] = change.AsInt();
            event.effectOrder.push_back(stat);
        }
    }
    return event;
}

// Here "c" is the list of events, whereas inside an event "c" holds the stat changes. Each entry
// of "s" carries both members' values for one stat, split here into two maps.
GuildDuelRoundData ReadRound(const Json& record) {
    GuildDuelRoundData round{.attackerID = record.At("a").Text(),
                             .defenderID = record.At("d").Text(),
                             .winner = record["winner"].Text(),
                             .number = record.TryGetInt("round")};
    for (const auto& [stat, values] : record["s"].Members()) {
        round.attackerStats[stat] = values.TryGetInt("a");
        round.defenderStats[stat] = values.TryGetInt("d");
    }
    for (const Json& event : record["c"].Items()) round.roundEvents.push_back(ReadEvent(event));
    return round;
}

std::string WithoutMinus(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), '-'), text.end());
    return text;
}

} // namespace

// "beauty" gives 3. Check for -1 before passing the result to GuildDuelView::Bar or Star, which
// take it as a position.
int GuildDuelStats::statToIndex(const std::string& stat) {
    const auto found = std::find(indexToStat.begin(), indexToStat.end(), stat);
    return found == indexToStat.end() ? -1 : static_cast<int>(found - indexToStat.begin());
}

GuildDuelData GuildDuelData::Parse(const Json& duel) {
    GuildDuelData data;
    data.date = duel["date"].Text();
    data.hour = duel.TryGetInt("hour");
    ReadClub(ObjectAt(duel, "attacker"), data.attackerID, data.attackerName, data.attackerGuildLogoBig,
             data.attackerGuildLogoSmall);
    ReadClub(ObjectAt(duel, "defender"), data.defenderID, data.defenderName, data.defenderGuildLogoBig,
             data.defenderGuildLogoSmall);
    data.winner = duel.TryGetInt("status");
    const Json& details = ObjectAt(duel, "data");
    data.attackerPrestigeReward = WithoutMinus(details["pca"].Text());
    data.defenderPrestigeReward = WithoutMinus(details["pcd"].Text());
    if (details["trophy"].IsObject()) data.trophyID = details["trophy"]["trophies_id"].Text();
    data.attackerCount = ReadMembers(details["attackers"], data.memberIDtoNameMap);
    data.defenderCount = ReadMembers(details["defenders"], data.memberIDtoNameMap);
    for (const Json& round : details.At("rounds").AsList()) data.rounds.push_back(ReadRound(round));
    return data;
}

// A club that is not the attacker is taken as the defender, even if its id matches neither side.
// For a defender, a winner of 2 is a win and 1 a loss; any other number reads as lost for both
// sides.
GuildDuelOutcome GuildDuelOutcome::Of(const GuildDuelData& duel, const std::string& clubId) {
    GuildDuelOutcome outcome;
    const bool attacked = duel.attackerID == clubId;
    outcome.side = attacked ? 1 : 2;
    outcome.prestige = attacked ? duel.attackerPrestigeReward : duel.defenderPrestigeReward;
    outcome.isWin = outcome.side == duel.winner;
    outcome.titleTag = outcome.isWin ? "guilds_duelpopup_won" : "guilds_duelpopup_lost";
    outcome.labelTag = outcome.isWin ? "Guilds_YourClubWins" : "Guilds_YourClubLoses";
    return outcome;
}

} // namespace velmora
