/*
 * Turns one club entry into a list row, keeping the numbers as text for display. The rank comes
 * from the caller, not from the entry.
 */
#include "guilds/records/SmallGuildData.h"

#include "core/state/AnswerReads.h"
#include "core/state/records/GuildLogoData.h"

namespace velmora {

SmallGuildData SmallGuildData::Parse(const Json& entry, int rank) {
    // The logo is parsed once, because its big part gives the background and its small part gives
    // both the foreground and its offsets.
    const GuildLogo logo = GuildLogo::Parse(entry["logo"]);
    return {
        .id = entry.TryGetString("id"),
        .name = PlayerText(entry["name"]),
        .rank = std::to_string(rank),
        .level = entry.TryGetString("level"),
        .fame = entry.TryGetString("prestige"),
        .membersCount = entry.TryGetString("count_members"),
        .membersCapacity = entry.TryGetString("max_members"),
        .logoBackground = logo.big.ToString(),
        .logoForeground = logo.small.ToString(),
        .logoForegroundLeft = logo.small.left,
        .logoForegroundTop = logo.small.top,
    };
}

} // namespace velmora
