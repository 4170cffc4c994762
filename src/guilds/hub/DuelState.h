#pragma once

#include <string_view>

#include "base/Json.h"
#include "guilds/records/GuildData.h"

namespace velmora {

/// What a duel update held, so that the hub binds the panels that follow it.
struct DuelStateRead {
    bool hasAttack = false;
    bool hasDefence = false;
};

/// Reads "attack" and "defence" of a club data answer or of a "guildDuel" event into the club's duel state.
/// Each attacker counts once per duel, also when an event repeats her; an attacker who is no longer a member is
/// logged and skipped. A new attack starts its list of attackers afresh.
DuelStateRead ReadDuelStatus(GuildData& guild, const Json& record, std::string_view myLadyId);

/// Forgets the attackers, as a club data answer does before it reads the duel state.
void ClearAttackers(GuildData& guild);

} // namespace velmora
