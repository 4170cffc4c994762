#pragma once

#include <string>
#include <vector>

#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// A lady whom players may ask about the game.
struct GuideData {
    /// The answer's values are the guides, in order.
    static std::vector<GuideData> ParseAll(const Json& answer);

    bool HasGuild() const { return !guildName.empty(); }

    std::string ladyId;
    std::string ladyName;
    std::string avatarUrl;
    int level = 0;
    int number = 0; ///< Her place in the list, from 1.
    bool isOnline = false;
    std::string guildName;
    GuildLogoData guildBigLogo;
    GuildLogoData guildSmallLogo;
};

} // namespace velmora
