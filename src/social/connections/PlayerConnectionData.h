#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// A lady on one of the player's lists: friends, opponents or ignored.
struct PlayerConnectionData {
    /// One element of "connections". Her club being the player's own refreshes the player's stored logo.
    static PlayerConnectionData Parse(const Json& connection);
    /// "connections" as a list, or as the values of an object in the answer's order.
    static std::vector<PlayerConnectionData> ParseAll(const Json& connections);

    std::string playerId;
    std::string ladyId;
    std::string ladyName;
    std::string ladyLevel;
    std::string avatarUrl;
    std::string guildId;
    bool isInGuild = false;
    std::string guildName;
    GuildLogoData guildLogoBig;
    GuildLogoData guildLogoSmall;
};

} // namespace velmora
