/*
 * Turns the connections part of an answer into records, one per lady. Club details are read only
 * for a lady who has a guild id, and a lady of the player's own club also updates the logo held in
 * PlayerData, so parsing has an effect beyond its result.
 */
#include "social/connections/PlayerConnectionData.h"

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {

PlayerConnectionData PlayerConnectionData::Parse(const Json& connection) {
    PlayerConnectionData lady;
    lady.playerId = connection.TryGetString("player_id");
    lady.ladyId = connection.TryGetString("lady_id");
    lady.ladyName = connection.TryGetString("lady_name");
    lady.ladyLevel = connection.TryGetString("lady_level");
    lady.avatarUrl = connection.TryGetString("avatar");
    lady.guildId = connection.TryGetString("guild_id");
    lady.isInGuild = !lady.guildId.empty();
    // Without a guild id the name and both logos stay at their defaults.
    if (!lady.isInGuild) return lady;
    lady.guildName = PlayerText(connection["guild_name"]);
    // Entry "1" of the logo is the big back part, and entry "2" the small front part, which alone
    // has a position.
    const Json& back = connection["guild_logo"]["1"];
    const Json& front = connection["guild_logo"]["2"];
    lady.guildLogoBig = {.id = back.TryGetString("id"),
                         .type = back.TryGetString("name"),
                         .num = back.TryGetString("num"),
                         .color = back.TryGetString("color")};
    lady.guildLogoSmall = {.type = front.TryGetString("name"),
                           .num = front.TryGetString("num"),
                           .color = front.TryGetString("color"),
                           .top = front.TryGetFloat("top"),
                           .left = front.TryGetFloat("left")};
    if (lady.guildId == PlayerData.guildId) {
        // The offsets go in as left, then top, the reverse of their order in the record above.
        PlayerData.UpdateGuildLogoData(lady.guildLogoBig.ToString(), lady.guildLogoSmall.ToString(),
                                       lady.guildLogoSmall.left, lady.guildLogoSmall.top);
    }
    return lady;
}

// For an object the keys are dropped and just the values parsed; anything else, such as a missing
// field, gives an empty list.
std::vector<PlayerConnectionData> PlayerConnectionData::ParseAll(const Json& connections) {
    std::vector<PlayerConnectionData> ladies;
    if (connections.IsList()) {
        for (const Json& each : connections.Items()) ladies.push_back(Parse(each));
    } else if (connections.IsObject()) {
        for (const auto& [key, each] : connections.Members()) ladies.push_back(Parse(each));
    }
    return ladies;
}

} // namespace velmora
