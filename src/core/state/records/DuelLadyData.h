#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

/// A lady taking part in a duel of the arena, the pageant or a club, as the duel's name plates show her.
struct DuelLadyData {
    /// The player's own lady.
    void SetToCurrentLady();
    /// Fills `result` from a lady record of "lady", "info" and "guild"; a record that is absent changes nothing.
    static void TryParseLadyData(const Json& ladyData, DuelLadyData& result);
    /// From the record under `ladyDataKey`, with its "lady_image" and its "data"; none when there is no object there.
    static std::optional<DuelLadyData> TryParseLadyData(const Json& ladiesData, std::string_view ladyDataKey);
    /// From a flat record, and her stats from a second object.
    static DuelLadyData Parse(const Json& data, const Json& popularity);
    /// Reads both parts of a "logo" object; for her own lady, the player's logo follows it.
    void ParseLogo(const Json& data, bool myLady);

    std::string ladyId;
    std::string playerId;
    std::string ladyImageUrl;
    std::vector<std::string> ladyImageUrls; ///< When her picture comes in layers.
    std::string ladyName;
    std::string ladyAvatarUrl;
    int ladyLevel = 0;
    int style = 0;
    int creativity = 0;
    int devotion = 0;
    int beauty = 0;
    int generosity = 0;
    int loyalty = 0;
    bool haveBoosters = false;
    std::string guildName; ///< Empty when she is in no club.
    GuildLogoData guildBackground;
    GuildLogoData guildForeground;
    bool isInGuild = false;

private:
    void ParseLadyData(const Json& data);
    void ParsePopularityData(const Json& popularity);
};

} // namespace velmora
