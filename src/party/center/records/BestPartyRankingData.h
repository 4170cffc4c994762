#pragma once

#include <string>

#include "base/Json.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// One row of the best parties' ranking: the party, its host and her club.
struct BestPartyRankingData {
    std::string ladyId;
    std::string playerId;
    std::string partyId;
    std::string guildId;
    std::string ladyName;
    std::string partyName;
    std::string guildName;
    std::string avatarUrl;
    std::string photoUrl;
    int level = 0;
    int playerRankingPosition = 0;
    int votes = 0;
    GuildLogoData guildForeground;
    GuildLogoData guildBackground;
    bool hasGuild = false;

    /// Also refreshes the player's own club logo when the row is her club's.
    static BestPartyRankingData Parse(const Json& row);
};

} // namespace velmora
