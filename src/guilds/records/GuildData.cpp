/*
 * Fills club records from server answers. ReadSummary reads the part shared by every kind of club
 * record; ParseWithCount adds the member count and logo to a new summary, while ReadClubRecord
 * adds the treasury, duel totals and logo to an existing club. Stat links a stat type to its
 * field, so the stats can be read in one loop.
 */
#include "guilds/records/GuildData.h"

#include "core/state/AnswerReads.h"

namespace velmora {

// Returns a reference, so assigning to the result changes the club's own field.
int& BasicGuildInfo::Stat(GuildStatType type) {
    switch (type) {
        case GuildStatType::Hospitality: return hospitalityStat;
        case GuildStatType::Elegance: return eleganceStat;
        case GuildStatType::Creativity: return creativityStat;
        case GuildStatType::Confidence: return confidenceStat;
        case GuildStatType::Grace: return graceStat;
        case GuildStatType::Kindness: return kindnessStat;
        case GuildStatType::Loyalty: break;
    }
    // Loyalty leaves the switch and lands here, which gives every path a field to refer to.
    return loyaltyStat;
}

void BasicGuildInfo::ReadSummary(const Json& record) {
    id = record.TryGetString("id");
    name = PlayerText(record["name"]);
    ReadPlayerTextIfPresent(record, "description_as_text", description);
    level = record.TryGetInt("level");
    fame = record.TryGetInt("prestige");
    // The current value is passed as the fallback, so an absent key keeps the date already held.
    createdOn = record.TryGetString("created_on", createdOn);
    for (const GuildStatKey& stat : kGuildStats) Stat(stat.type) = record.TryGetInt(stat.answerKey);
    ReadIfPresent(record, "average_members_level", averageMemberLevel);
}

namespace {

// The count's key is a parameter because the two callers' answers name it differently. A summary
// that is not an object gives a club with default values.
BasicGuildInfo ParseWithCount(const Json& summary, std::string_view countKey) {
    BasicGuildInfo club;
    if (!summary.IsObject()) return club;
    club.ReadSummary(summary);
    club.membersCount = summary.TryGetInt(countKey);
    const GuildLogo logo = GuildLogo::Parse(summary["logo"]);
    club.guildLogoBig = logo.big;
    club.guildLogoSmall = logo.small;
    return club;
}

} // namespace

BasicGuildInfo BasicGuildInfo::ParseOpponent(const Json& summary) {
    return ParseWithCount(summary, "count_members");
}

BasicGuildInfo BasicGuildInfo::ParseFound(const Json& summary) {
    return ParseWithCount(summary, "total_members");
}

// Updates the club in place and leaves its members, president, trophies and duel state alone.
void GuildData::ReadClubRecord(const Json& record) {
    ReadSummary(record);
    tomatoAmount = record.TryGetInt("tomatoes");
    totalUsedTomatoes = record.TryGetInt("total_used_tomatoes");
    eggAmount = record.TryGetInt("eggs");
    totalUsedEggs = record.TryGetInt("total_used_eggs");
    dollarsAmount = record.TryGetInt("dollars");
    emeraldsAmount = record.TryGetInt("emeralds");
    diamondsAmount = record.TryGetInt("credits");
    maxOwnedTrophied = record.TryGetInt("max_owned_trophies");
    totalStolenTrophies = record.TryGetInt("total_stolen_trophies");
    totalLostTrophies = record.TryGetInt("total_lost_trophies");
    totalAttacks = record.TryGetInt("total_attacks");
    totalDefences = record.TryGetInt("total_defences");
    totalWins = record.TryGetInt("total_wins");
    totalLosses = record.TryGetInt("total_losses");
    // Without a named first part the logos already held stay, so an update that carries only
    // numbers does not blank them.
    if (record["logo"]["1"].Has("name")) {
        const GuildLogo logo = GuildLogo::Parse(record["logo"]);
        guildLogoBig = logo.big;
        guildLogoSmall = logo.small;
    }
}

// The pointer leads into the members vector, so it must not be kept across a change to that list.
// It is null when no id matches.
MemberData* GuildData::FindMember(std::string_view ladyId) {
    for (MemberData& member : members) {
        if (member.ladyId == ladyId) return &member;
    }
    return nullptr;
}

} // namespace velmora
