/*
 * Folds duel records into the club's GuildData. ReadDuelStatus takes the attack first, then the
 * defence, and last derives isDuelActive from both flags. It only raises the two flags, so a
 * caller that needs them lowered does that before the call.
 */
#include "guilds/hub/DuelState.h"

#include <algorithm>

#include "base/Log.h"

namespace velmora {
namespace {

// Ids and names are appended together, so the same index in both lists means the same lady.
void ReadAttackers(GuildData& guild, const Json& attackers, std::string_view myLadyId) {
    if (!attackers.IsList()) return;
    for (const Json& entry : attackers.Items()) {
        const std::string ladyId = entry.Text();
        // Set ahead of the checks below, so the player counts as participating even when the
        // member list lacks her.
        if (ladyId == myLadyId) guild.isParticipatingInAttack = true;
        if (std::ranges::find(guild.participantIdsInAttack, ladyId) != guild.participantIdsInAttack.end()) continue;
        MemberData* member = guild.FindMember(ladyId);
        if (!member) {
            Log::Warning("Participant {} not found in the guild members.", ladyId);
            continue;
        }
        member->isParticipating = true;
        guild.participantIdsInAttack.push_back(ladyId);
        guild.participantsInAttack.push_back(member->name);
    }
}

} // namespace

void ClearAttackers(GuildData& guild) {
    guild.participantsInAttack.clear();
    guild.participantIdsInAttack.clear();
    guild.isParticipatingInAttack = false;
    for (MemberData& member : guild.members) member.isParticipating = false;
}

DuelStateRead ReadDuelStatus(GuildData& guild, const Json& record, std::string_view myLadyId) {
    DuelStateRead read;
    if (const Json& attack = record["attack"]; attack.IsObject()) {
        const std::string duelId = attack.TryGetString("id");
        // The same id keeps the list: after an event with A, one with A and B adds only B.
        if (duelId != guild.attackDuelId) ClearAttackers(guild);
        guild.isAnAttackActive = true;
        guild.attackDuelId = duelId;
        guild.timeLeftToTheAttack = attack.TryGetInt("time_to_duel");
        guild.attackedGuild = BasicGuildInfo::ParseOpponent(attack["defender"]);
        ReadAttackers(guild, attack["data"]["attackers"], myLadyId);
        read.hasAttack = true;
    }
    if (const Json& defence = record["defence"]; defence.IsObject()) {
        guild.isADefenceActive = true;
        guild.timeLeftToTheDefence = defence.TryGetInt("time_to_duel");
        guild.attackingGuild = BasicGuildInfo::ParseOpponent(defence["attacker"]);
        read.hasDefence = true;
    }
    // A record with only a defence leaves an earlier attack flag standing, and the duel stays
    // active.
    guild.isDuelActive = guild.isAnAttackActive || guild.isADefenceActive;
    return read;
}

} // namespace velmora
