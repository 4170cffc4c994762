#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

/// A member's place in her club, as the server numbers it.
enum class MemberRole { None = 0, President = 1, VicePresident = 2, Member = 3, Guest = 4 };

/// The seven stats of a club, each from 0 to `GuildsController::MaxStatValue`.
enum class GuildStatType { Hospitality, Elegance, Creativity, Confidence, Grace, Kindness, Loyalty };

/// What the club menu shows: its default ring, the club's own entries, or the invitation while the members list is
/// open.
enum class GuildMenuState { Default = 0, Info = 1, Members = 2 };

/// The name that `PlayerData.roleInGuild` keeps: "President", "VicePresident", "Member" or "Guest".
std::string RoleName(MemberRole role);
MemberRole ParseRole(int number);
bool IsOfficer(MemberRole role);

/// A club stat: the key of the answers, and the tag of its name in the log.
struct GuildStatKey {
    GuildStatType type;
    std::string_view answerKey;
    std::string_view nameTag;
};

inline constexpr std::array<GuildStatKey, 7> kGuildStats{{
    {GuildStatType::Hospitality, "members", "Guilds_Hospitality"},
    {GuildStatType::Elegance, "boost_style", "Hud_Popularity_Elegance"},
    {GuildStatType::Creativity, "boost_creativity", "Hud_Popularity_Creativity"},
    {GuildStatType::Confidence, "boost_devotion", "Hud_Popularity_Confidence"},
    {GuildStatType::Grace, "boost_beauty", "Hud_Popularity_Grace"},
    {GuildStatType::Kindness, "boost_generosity", "Hud_Popularity_Kindness"},
    {GuildStatType::Loyalty, "boost_loyalty", "Hud_Popularity_Loyalty"},
}};

/// Reads a menu state by its name in any case, or by its number; `Default` for anything else.
GuildMenuState ParseMenuState(std::string_view text);

} // namespace velmora
