#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "core/state/StaticData.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// One lady's profile, as "player/get/profile" gives it.
struct ProfileData {
    /// False for anything but an object that names a player who can be shown.
    static bool IsProfile(const Json& answer);
    static ProfileData Parse(const Json& answer);

    std::string playerId;
    std::string ladyId;
    std::string ladyName;
    int ladyLevel = 0;
    std::string avatarUrl = NavigationState::defaultAvatar;
    std::string crownUrl;
    Json popularityStats; ///< Totals by the stats' keys.

    std::string ladyImageUrl;
    std::string boyImageUrl;            ///< Empty without a boyfriend.
    std::vector<std::string> petImages; ///< Layers, from back to front.

    bool hasGuild = false;
    std::string guildId;
    std::string guildName; ///< Its entities are decoded.
    int guildLevel = 0;
    GuildLogoData guildLogoBig;
    GuildLogoData guildLogoSmall;

    Json weeklyRanking;
    Json monthlyRanking;
    Json apartmentRanking;
    Json availableVotings;
    Json achievements; ///< Only of other players.

private:
    void ParseGuild(const Json& answer);
    void ParsePodiums(const Json& podiums);
};

} // namespace velmora
