/*
 * Reads a duel from the own club's side: winning decides which name is the rival's and which field
 * holds the prestige.
 */
#include "notices/server/contests/GuildDuelResult.h"

#include "base/Strings.h"

namespace velmora {

GuildDuelResult GuildDuelResult::Parse(const Json& duel, const std::string& ownGuildId) {
    GuildDuelResult result;
    result.duelId = duel.At("duel").Text();
    // Without a winner field the duel counts as lost.
    result.hasWon = duel.Has("winner") && duel["winner"].Text() == ownGuildId;
    result.rivalName = duel.At(result.hasWon ? "loser_name" : "winner_name").Text();
    const Json& prestige = result.hasWon ? duel.At("prestige") : duel["prestige_lost"];
    // The sign goes, so "-50" is kept as "50".
    if (!prestige.IsAbsent()) result.fame = Replace(prestige.Text(), "-", "");
    if (duel["trophy"].IsObject()) result.trophyId = duel["trophy"].At("id").Text();
    return result;
}

} // namespace velmora
