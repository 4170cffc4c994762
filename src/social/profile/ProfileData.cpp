/*
 * Turns a profile answer into a ProfileData. IsProfile is the test to make before Parse, which
 * does not repeat it. Parse fills the plain fields itself and hands the club and podium parts to
 * two helpers.
 */
#include "social/profile/ProfileData.h"

#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {

bool ProfileData::IsProfile(const Json& answer) {
    return answer["player_id"].HasValue() && answer["player_id"].Text() != "False";
}

ProfileData ProfileData::Parse(const Json& answer) {
    ProfileData profile;
    profile.playerId = answer["player_id"].Text();
    profile.ladyId = answer["lady_id"].Text();
    profile.ladyName = answer["lady_name"].Text();
    profile.ladyLevel = answer.TryGetInt("lady_level");
    // Read only when present, so that a profile without an avatar keeps the default one from the
    // struct.
    ReadIfPresent(answer, "profile_avatar", profile.avatarUrl);
    profile.crownUrl = answer["tiara_image"].Text();
    profile.popularityStats = answer["popularity"];

    profile.ladyImageUrl = answer["lady_image_url"].Text();
    profile.boyImageUrl = answer["boyfriend_image_url"].Text();
    for (const Json& layer : answer["pet_images"].Items()) profile.petImages.push_back(layer.Text());

    profile.ParseGuild(answer);
    profile.ParsePodiums(answer["podiums"]);
    // Depends on PlayerData.playerId being known already; for the player's own profile the field
    // stays empty.
    if (profile.playerId != PlayerData.playerId) profile.achievements = answer["achievements"];
    return profile;
}

void ProfileData::ParseGuild(const Json& answer) {
    // A lady without a club has `false` in place of its id.
    hasGuild = answer["guild_id"].HasValue() && !answer["guild_id"].IsBool();
    // Leaves the guild fields at their defaults, with level 0 and empty texts, so check hasGuild
    // before using them.
    if (!hasGuild) return;

    guildId = answer["guild_id"].Text();
    guildName = PlayerText(answer["guild_name"]);
    guildLevel = answer.TryGetInt("guild_level");
    guildLogoBig = GuildLogoData::Parse(answer["guild_logo"]["1"]);
    guildLogoSmall = GuildLogoData::Parse(answer["guild_logo"]["2"]);
}

void ProfileData::ParsePodiums(const Json& podiums) {
    weeklyRanking = podiums["weekly"];
    monthlyRanking = podiums["monthly"];
    apartmentRanking = podiums["apartment"];
    availableVotings = podiums["can_vote"];
}

} // namespace velmora
