#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/GuildLogoData.h"
#include "guilds/records/MemberData.h"
#include "guilds/records/TrophyData.h"

namespace velmora {

/// A club's summary: the club on show, and each side of a duel.
struct BasicGuildInfo {
    std::string id;
    std::string name;
    std::string description;
    int level = 0;
    int fame = 0;
    std::string createdOn;
    int hospitalityStat = 0; ///< The member capacity.
    int eleganceStat = 0;
    int creativityStat = 0;
    int confidenceStat = 0;
    int graceStat = 0;
    int kindnessStat = 0;
    int loyaltyStat = 0;
    int averageMemberLevel = 0;
    int membersCount = 0;
    GuildLogoData guildLogoBig;
    GuildLogoData guildLogoSmall;

    int& Stat(GuildStatType type);
    int Stat(GuildStatType type) const { return const_cast<BasicGuildInfo*>(this)->Stat(type); }

    /// Reads what the record holds of a summary; the description and the average level stay when absent.
    void ReadSummary(const Json& record);
    /// A duel's opponent, whose member count is "count_members".
    static BasicGuildInfo ParseOpponent(const Json& summary);
    /// A club that the challenge's search found, whose member count is "total_members".
    static BasicGuildInfo ParseFound(const Json& summary);
};

/// The club on show. The hub keeps one for its whole life and every answer and room event rewrites it in place.
struct GuildData : BasicGuildInfo {
    MemberData president;
    MemberList members;
    int tomatoAmount = 0;
    int totalUsedTomatoes = 0;
    int eggAmount = 0;
    int totalUsedEggs = 0;
    int dollarsAmount = 0;
    int emeraldsAmount = 0;
    int diamondsAmount = 0;
    std::vector<TrophyData> trophies;
    int maxOwnedTrophied = 0;
    int totalStolenTrophies = 0;
    int totalLostTrophies = 0;
    int totalAttacks = 0;
    int totalDefences = 0;
    int totalWins = 0;
    int totalLosses = 0;

    // The duel state, which the duel panels read and write too.
    bool isAnAttackActive = false;
    std::string attackDuelId;
    BasicGuildInfo attackedGuild;
    /// The names of the members who joined the attack, and beside them their lady ids, each once.
    std::vector<std::string> participantsInAttack;
    std::vector<std::string> participantIdsInAttack;
    int timeLeftToTheAttack = 0;
    bool isParticipatingInAttack = false;
    bool isADefenceActive = false;
    BasicGuildInfo attackingGuild;
    int timeLeftToTheDefence = 0;
    bool isDuelActive = false;

    /// The club record keys of the data answer and of "updateGuildStats"; the logo only when it names its parts.
    void ReadClubRecord(const Json& record);
    MemberData* FindMember(std::string_view ladyId);
};

} // namespace velmora
