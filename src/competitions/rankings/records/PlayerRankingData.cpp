/*
 * Builds ranking rows from the differently spelled server lists and from the player's own profile.
 * The lady parsers share ReadLadysClub, and all three parsers reach ReadLogo, which can also write
 * a newer logo back to the global PlayerData. Keys that are missing leave the defaults of a fresh
 * record. IsOwn compares a finished row with PlayerData, so its answer follows the current
 * profile.
 */
#include "competitions/rankings/records/PlayerRankingData.h"

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {

namespace {

// Serves the 64-bit field; a missing key leaves it unchanged.
void ReadLong(const Json& row, std::string_view key, int64_t& field) {
    if (row.Has(key)) field = row[key].AsInt();
}

} // namespace

PlayerRankingData PlayerRankingData::ParseLady(const Json& row, const std::string& type) {
    PlayerRankingData data{.type = type};
    ReadIfPresent(row, "lady_id", data.ladyId);
    ReadIfPresent(row, "name", data.ladyName);
    ReadIfPresent(row, "level", data.ladyLevel);
    ReadIfPresent(row, "avatar", data.avatarUrl);
    ReadIfPresent(row, "lady_img", data.ladyImgUrl);
    data.ReadLadysClub(row, {"guild_id", "guild_name", "guild_logo"});
    ReadIfPresent(row, "rank", data.ladyRankingPosition);
    ReadLong(row, "duels_won", data.ladyDuelsWon);
    ReadIfPresent(row, "rating", data.rating);
    return data;
}

void PlayerRankingData::ReadLadysClub(const Json& row, const ClubKeys& keys) {
    ReadIfPresent(row, keys.id, guildId);
    // A lady belongs to a club when its id is not empty. Without one, name and logo are not read,
    // even if the row has them.
    hasGuild = !guildId.empty();
    if (!hasGuild) return;
    ReadPlayerTextIfPresent(row, keys.name, guildName);
    ReadLogo(row[keys.logo]);
}

PlayerRankingData PlayerRankingData::ParseClub(const Json& row) {
    // A club row always counts as having a guild, and the type "clubs" is what IsClub, RowId and
    // IsOwn go by.
    PlayerRankingData data{.type = "clubs", .hasGuild = true};
    ReadIfPresent(row, "id", data.guildId);
    // The same key is read twice: once untouched, for naming the club to the server, and once as
    // player text for display.
    ReadIfPresent(row, "name", data.guildNameAsReceived);
    ReadPlayerTextIfPresent(row, "name", data.guildName);
    ReadIfPresent(row, "level", data.guildLevel);
    ReadIfPresent(row, "count_members", data.guildMembers);
    ReadIfPresent(row, "max_members", data.guildMaxMembers);
    ReadIfPresent(row, "position", data.ladyRankingPosition);
    ReadIfPresent(row, "prestige", data.guildPrestige);
    ReadIfPresent(row, "num", data.ladyGuildPosition);
    // Comes after the id, because ReadLogo compares guildId with the player's own club.
    data.ReadLogo(row["logo"]);
    return data;
}

PlayerRankingData PlayerRankingData::ParseExperience(const Json& row) {
    PlayerRankingData data{.type = "player"};
    ReadIfPresent(row, "ladyId", data.ladyId);
    ReadIfPresent(row, "name", data.ladyName);
    ReadIfPresent(row, "level", data.ladyLevel);
    ReadIfPresent(row, "avatarUrl", data.avatarUrl);
    data.ReadLadysClub(row, {"guildId", "guildName", "guildLogoData"});
    ReadIfPresent(row, "position", data.ladyRankingPosition);
    ReadIfPresent(row, "experience", data.experience);
    return data;
}

void PlayerRankingData::ReadLogo(const Json& logo) {
    // Anything but an object leaves both logo parts as they were, and PlayerData is not touched.
    if (!logo.IsObject()) return;
    const GuildLogo parts = GuildLogo::Parse(logo);
    guildBackground = parts.big;
    guildForeground = parts.small;
    // The ranking may know of a new logo of her club before her own data does.
    if (!guildId.empty() && guildId == PlayerData.guildId)
        PlayerData.UpdateGuildLogoData(guildBackground.ToString(), guildForeground.ToString(), guildForeground.left,
                                       guildForeground.top);
}

// Replaces name, level, avatar and club with the profile's values. The type, lady id, rank and
// progress numbers stay as the ranking gave them.
void PlayerRankingData::UpdateOwnLadyWithProfileData() {
    ladyName = PlayerData.lady_name;
    ladyLevel = PlayerData.level;
    avatarUrl = PlayerData.avatarUrl;
    hasGuild = PlayerData.isInGuild;
    guildId = PlayerData.guildId;
    guildName = PlayerData.guildName;
    guildBackground = GuildLogoData::FromText(PlayerData.guildBigLogo);
    // The small part also takes its left and top position, which the profile stores beside the
    // logo text.
    guildForeground = GuildLogoData::FromText(PlayerData.guildSmallLogo, PlayerData.smallGuildLogoLeftPos,
                                              PlayerData.smallGuildLogoTopPos);
}

bool PlayerRankingData::IsOwn() const {
    // The membership check matters because two empty club ids would otherwise compare equal for a
    // player without a club.
    if (IsClub()) return PlayerData.isInGuild && guildId == PlayerData.guildId;
    // Rows hold the lady id as text while the profile's is a number, so 42 is compared as "42".
    return ladyId == std::to_string(PlayerData.lady_id);
}

} // namespace velmora
