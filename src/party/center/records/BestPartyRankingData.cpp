/*
 * Turns one ranking row into a record. Parsing is not free of side effects: a row whose guild_id
 * equals the player's own also writes its logo into the shared PlayerData. An empty guild_id never
 * counts as hers, even when she has no club herself.
 */
#include "party/center/records/BestPartyRankingData.h"

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {

BestPartyRankingData BestPartyRankingData::Parse(const Json& row) {
    BestPartyRankingData data;
    data.partyId = row.TryGetString("id");
    data.ladyId = row.TryGetString("lady_id");
    data.playerId = row.TryGetString("player_id");
    data.guildId = row.TryGetString("guild_id");
    data.partyName = row["party_name"].Text();
    data.ladyName = row["name"].Text();
    data.level = row["level"].AsInt();
    data.photoUrl = row["party_photo"].Text();
    data.avatarUrl = row["avatar"].Text();
    data.votes = row["votes"].AsInt();
    data.playerRankingPosition = row["position"].AsInt();
    // Having a club hangs on a non-empty name, not on the id: a row with a guild_id but no
    // guild_name keeps hasGuild false and the default logos, and leaves PlayerData alone.
    if (row["guild_name"].IsString() && !row["guild_name"].Text().empty()) {
        data.hasGuild = true;
        data.guildName = PlayerText(row["guild_name"]);
        const GuildLogo logo = GuildLogo::Parse(row["guild_logo"]);
        data.guildBackground = logo.big;
        data.guildForeground = logo.small;
        // The server's ranking is the freshest word on her own club's logo.
        if (!data.guildId.empty() && data.guildId == PlayerData.guildId) {
            PlayerData.UpdateGuildLogoData(data.guildBackground.ToString(), data.guildForeground.ToString(),
                                           data.guildForeground.left, data.guildForeground.top);
        }
    }
    return data;
}

} // namespace velmora
