/*
 * Converts the server's answer into the guides list, keeping the order of its members and ignoring
 * their keys.
 */
#include "account/guides/GuideData.h"

namespace velmora {

std::vector<GuideData> GuideData::ParseAll(const Json& answer) {
    std::vector<GuideData> guides;
    for (const auto& [key, record] : answer.Members()) {
        // Skipped members take no number: if the second of three is not an object, the other two
        // become 1 and 2, because the number comes from the guides collected so far.
        if (!record.IsObject()) continue;
        guides.push_back({
            .ladyId = record.TryGetString("lady_id"),
            .ladyName = record.TryGetString("lady_name"),
            .avatarUrl = record.TryGetString("avatar"),
            .level = record.TryGetInt("lady_level"),
            .number = static_cast<int>(guides.size()) + 1,
            .isOnline = record.TryGetInt("online") != 0,
            .guildName = record.TryGetString("guild_name"),
            .guildBigLogo = GuildLogoData::Parse(record["guild_logo"]["1"]),
            .guildSmallLogo = GuildLogoData::Parse(record["guild_logo"]["2"]),
        });
    }
    return guides;
}

} // namespace velmora
